#pragma once
// The SDK's crash reporting: breadcrumbs that travel with the next crash report.
#include <string_view>

namespace Harvane::QeltPlugins {

class QeltCrashTool {
public:
    /// Adds `text` to the breadcrumbs.
    static void AddBreadCrumb(std::string_view text);
};

}  // namespace Harvane::QeltPlugins
