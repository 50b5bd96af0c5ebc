#pragma once
// The screen the game draws to: portrait 1080x1920 unless a scene sets another size.
namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetResolution(int width, int height);
    static float Dpi() { return 440.0f; }

private:
    static inline int width = 1080;
    static inline int height = 1920;
};

inline int Screen::Width() { return width; }
inline int Screen::Height() { return height; }
inline void Screen::SetResolution(int newWidth, int newHeight) {
    if (newWidth > 0) width = newWidth;
    if (newHeight > 0) height = newHeight;
}

}  // namespace Engine
