/*
 * Forwards a breadcrumb to the native crash service as one text argument; without that service the
 * text is dropped.
 */
#include "services/QeltPlugins/QeltCrashTool.h"

#include "services/QeltPlugins/QeltNativeService.h"

#include <string>

namespace Harvane::QeltPlugins {

void QeltCrashTool::AddBreadCrumb(std::string_view text) {
    if (auto service = QeltNativeService::Get("QeltCrashTool", "getCrashTool"))
        service->Call("addBreadCrumb", {std::string(text)});
}

}  // namespace Harvane::QeltPlugins
