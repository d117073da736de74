// The stand-in for an advertisement: a dark card where the network's ad would play. A video can
// be watched to its end ("finish") or skipped; an interstitial only closes ("skip").
// Named parts (from the kit's frame): mask, panel, confirm as finish, cancel as skip.
import QtQuick
import Baize
import kit

DialogFrame {
    id: ad
    property bool video: false
    message: video ? "A short video plays here. Watch it to the end for the reward, or skip it and go without."
                   : "An advertisement shows here. Close it to go back to the table."
    confirmText: "Finish video"
    cancelText: video ? "Skip" : "Close"
    panelWidth: 1000
}
