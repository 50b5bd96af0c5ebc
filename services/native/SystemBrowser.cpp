#include "services/native/SystemBrowser.h"

#include "engine/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Glimmora {

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

bool SystemBrowser::HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

bool SystemBrowser::IsWebAddress(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool SystemBrowser::Open(std::string_view url, const SystemBrowserSettings& settings) {
    if (!IsWebAddress(url)) {
        Engine::Log::Warning(fmt::format("Not opening the link '{}': not a web address", url));
        return false;
    }
    if (!settings.allowLaunch || !HasDisplay() || settings.opener.empty()) {
        Engine::Log::Info(fmt::format("Open this link in a browser: {}", url));
        return false;
    }
    // Everything the child needs is built before the fork.
    std::string program = settings.opener;
    std::string address(url);
    std::vector<char*> argv = {program.data(), address.data(), nullptr};

    pid_t child = ::fork();
    if (child < 0) {
        Engine::Log::Warning(fmt::format("Could not start '{}' for the link {}", program, address));
        return false;
    }
    if (child == 0) {
        // The opener runs in a grandchild that nobody waits for, so no zombie is left behind.
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            int devNull = ::open("/dev/null", O_RDWR);
            if (devNull >= 0) {
                ::dup2(devNull, STDIN_FILENO);
                ::dup2(devNull, STDOUT_FILENO);
                ::dup2(devNull, STDERR_FILENO);
            }
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!started) Engine::Log::Warning(fmt::format("Could not start '{}' for the link {}", program, address));
    return started;
}

}  // namespace Glimmora
