// A playing card: its face from Card/card_NN.png (NN = rank * 4 + suit; rank 0 is the ace and
// 12 the king, suits spades, clubs, diamonds, hearts), the joker (52) or its back, with a soft
// shadow. While the art is missing it draws a plain face with both indices, so no card is ever
// unreadable.
import QtQuick
import Baize

Item {
    id: playing
    // 0..51, or 52 for the joker; -1 shows the back whatever faceUp says.
    property int card: -1
    property bool faceUp: true
    property string back: "cardBack/cardBack.png"

    readonly property bool isJoker: card === 52
    readonly property bool showsFace: faceUp && card >= 0 && card <= 52
    readonly property int rank: card >= 0 && !isJoker ? Math.floor(card / 4) : 0
    readonly property int suit: card >= 0 && !isJoker ? card % 4 : 0
    readonly property string rankText: isJoker ? "JK" : ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"][rank]
    readonly property string suitText: isJoker ? "\u2605" : ["\u2660", "\u2663", "\u2666", "\u2665"][suit]
    readonly property color suitColor: suit >= 2 ? "#D0202E" : "#111111"

    width: Theme.cardWidth
    height: Theme.cardHeight

    // The stand-ins are made only while the art is missing; they come before the pictures they
    // stand in for, so that a picture found at once (as the art usually is) leaves them unmade.
    Repeater {
        // Stand-in shadow from stacked translucent layers, as there is no blur to draw one.
        model: shadowArt.status === Image.Ready ? 0 : 3
        delegate: Rectangle {
            required property int index
            x: -index * 2
            y: 3 + index * 2
            width: playing.width + index * 4
            height: playing.height + index * 2
            radius: Theme.cardRadius + index * 2
            color: Theme.shadow
        }
    }

    Loader {
        anchors.fill: parent
        z: 1
        active: art.status !== Image.Ready && playing.showsFace
        sourceComponent: Component {
            Rectangle {
                // Face placeholder.
                anchors.fill: parent
                radius: Theme.cardRadius
                color: Theme.cardWhite
                border.width: 1
                border.color: Qt.rgba(0, 0, 0, 0.25)
                Column {
                    x: 10
                    y: 6
                    spacing: -8
                    Text { text: playing.rankText; color: playing.suitColor; font.family: Theme.uiFamily; font.pixelSize: 46; font.weight: Font.DemiBold }
                    Text { text: playing.suitText; color: playing.suitColor; font.pixelSize: 40 }
                }
                Column {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: 10
                    anchors.bottomMargin: 6
                    rotation: 180
                    spacing: -8
                    Text { text: playing.rankText; color: playing.suitColor; font.family: Theme.uiFamily; font.pixelSize: 46; font.weight: Font.DemiBold }
                    Text { text: playing.suitText; color: playing.suitColor; font.pixelSize: 40 }
                }
                Text {
                    textFormat: Text.PlainText  // names from people and the cloud are never markup
                    anchors.centerIn: parent
                    text: playing.suitText
                    color: playing.suitColor
                    font.pixelSize: 84
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        z: 1
        active: art.status !== Image.Ready && !playing.showsFace
        sourceComponent: Component {
            Rectangle {
                // Back placeholder: the house back in its colours.
                anchors.fill: parent
                radius: Theme.cardRadius
                color: Theme.cardWhite
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 8
                    radius: 5
                    color: Theme.cardBack
                    border.width: 2
                    border.color: Theme.gold
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 6
                        radius: 3
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.rgba(0.91, 0.765, 0.416, 0.6)
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 48
                        height: 48
                        radius: 24
                        color: Theme.cardBack
                        border.width: 2
                        border.color: Theme.gold
                        Text {
                            textFormat: Text.PlainText  // names from people and the cloud are never markup
                            anchors.centerIn: parent
                            text: "B"
                            color: Theme.gold
                            font.family: Theme.titleFamily
                            font.pixelSize: 30
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }

    Image {
        // The art's shadow spans the card and 10 units around it.
        id: shadowArt
        anchors.centerIn: parent
        width: playing.width + 20
        height: playing.height + 20
        source: Theme.asset("misc/card_shadow.png")
        sourceSize: Qt.size(width * 2, height * 2)
        smooth: true
    }
    Image {
        id: art
        anchors.fill: parent
        // Read from card itself, so no change of card can meet a stale isJoker.
        source: !playing.showsFace ? Theme.asset(playing.back)
                : playing.card === 52 ? Theme.asset("JokerCard.png")
                : Theme.asset("Card/card_" + (playing.card < 10 ? "0" : "") + playing.card + ".png")
        sourceSize: Qt.size(playing.width * 2, playing.height * 2)
        fillMode: Image.Stretch
        smooth: true
        mipmap: true
    }
}
