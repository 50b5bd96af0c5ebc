#pragma once
// The running application as game code sees it: its data folder, frame rate, quitting and low-memory notice.
// Static access to the current runtime.
#include "engine/Event.h"

#include <string>

namespace Engine {

class Application {
public:
    /// The app's persistent data folder, as an absolute path.
    static std::string PersistentDataPath();
    /// Frames per second the app aims for; -1 for the platform's default.
    static int TargetFrameRate();
    /// Sets the frame rate the app's loop paces itself by (stored on the runtime).
    static void SetTargetFrameRate(int framesPerSecond);
    /// Quits at the end of this frame: OnApplicationQuit on every component, preferences written, loop ends.
    static void Quit();
    /// Raised when the device runs low on memory.
    static Event<>& LowMemory();
    /// True while a runtime runs and has not quit.
    static bool IsPlaying();
};

}  // namespace Engine
