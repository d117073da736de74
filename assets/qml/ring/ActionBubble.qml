// A seat's bet bubble: the action in caps and the chips put in this round. Raises and bets are
// gold, an all in red, a fold grey, blinds slate.
import QtQuick
import Baize

Item {
    id: bubble
    property string action: ""
    property string amount: ""
    property string tone: "plain"

    readonly property color face: tone === "raise" ? Theme.gold : tone === "allin" ? "#B8232F"
                                : tone === "fold" ? "#4A4F4D" : tone === "blind" ? Theme.slate : Theme.dark
    readonly property color ink: tone === "raise" ? Theme.ink : Theme.cream

    // Measured from the words themselves, not from the row: a row lays itself out only when the
    // window next draws, so until then a bubble whose first words just arrived would read blank.
    width: (word.visible ? word.implicitWidth : 0) + (figure.visible ? figure.implicitWidth : 0)
           + (word.visible && figure.visible ? row.spacing : 0) + 2 * Theme.gapM
    height: 56

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bubble.face
        opacity: bubble.tone === "plain" ? 0.92 : 1
        border.width: 2
        border.color: bubble.tone === "raise" ? Theme.goldLight : Theme.hairline
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapS
        Text {
            id: word
            textFormat: Text.PlainText
            visible: text !== ""
            text: bubble.action
            color: bubble.ink
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.Bold
            font.letterSpacing: Theme.capsSpacing * 0.6
        }
        Text {
            id: figure
            textFormat: Text.PlainText
            visible: text !== ""
            text: bubble.amount
            color: bubble.ink
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textM
            font.weight: Font.DemiBold
        }
    }
}
