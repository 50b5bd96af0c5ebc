#pragma once
// The SDK's rate-us prompt: the platform's in-app review when the native pop-up manager allows it, and the rate-us
// button that opens the store page (or the SDK's own no-connection panel when offline).
namespace Harvane::QeltPlugins {

class QeltRateUs {
public:
    /// Shows the in-app review when online and allowed; otherwise nothing.
    static void Popup();
    /// A press of a rate-us button: the store page when online, the no-connection panel when not.
    static void Button();
    /// Closes the SDK's open pop-up without rating (the back press); true when one was open.
    static bool CloseOpenPopup();
    /// Whether the no-connection panel is open.
    static bool IsNoConnectionPanelOpen();
};

}  // namespace Harvane::QeltPlugins
