#pragma once
// The base of every image the engine can show or draw into (sprites' pictures, render targets).
#include "engine/Object.h"

namespace Engine {

class Texture : public Object {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

}  // namespace Engine
