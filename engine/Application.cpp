/*
 * Static calls that pass straight to the current runtime or to Files, keeping no state here.
 */
#include "engine/Application.h"

#include "engine/Files.h"
#include "engine/Runtime.h"

namespace Engine {

std::string Application::PersistentDataPath() { return Files::PersistentDataPath().string(); }

int Application::TargetFrameRate() { return Runtime::Current().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { Runtime::Current().targetFrameRate = framesPerSecond; }

void Application::Quit() { Runtime::Current().RequestQuit(); }

Event<>& Application::LowMemory() { return Runtime::Current().lowMemory; }

bool Application::IsPlaying() {
    // Unlike the calls above, this one allows for no runtime, which counts as not playing.
    Runtime* runtime = Runtime::TryCurrent();
    return runtime && !runtime->QuitRequested();
}

}  // namespace Engine
