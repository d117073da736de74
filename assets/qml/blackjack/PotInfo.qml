// The total over one blackjack hand: its points, "Blackjack", "Bust", a surrender or the hand's
// result with its amount. The tone colours it; the engine writes both and dims the whole panel
// while another hand is played.
import QtQuick
import Baize
import kit

Rectangle {
    id: info
    property string text: ""
    // point, blackjack, bust, win, lose, push, surrender
    property string tone: "point"
    readonly property color accent: tone === "blackjack" || tone === "win" ? Theme.gold
                                    : tone === "bust" || tone === "lose" ? Theme.lose
                                    : tone === "push" ? Theme.push
                                    : tone === "surrender" ? Theme.creamDim : Theme.cream

    implicitWidth: Math.max(96, label.implicitWidth + 2 * Theme.gapM)
    implicitHeight: Theme.pillHeight
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Theme.pillFill
    border.width: tone === "point" ? 0 : 2
    border.color: accent

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: info.text
        color: info.accent
        font.family: Theme.moneyFamily
        font.pixelSize: Theme.textM
        font.weight: Font.Bold
    }
}
