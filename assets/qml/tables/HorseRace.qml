// The felt of the horse race: the seven start cards along the top with the deck and the race
// card's place beside them, four lanes (spades, clubs, diamonds, hearts from the top), each with
// its suit's token, start count and odds, its bet spot, eight squares and the finish; and the
// betting popup with a tab for one horse and a tab for several. The horses are drawn by the table.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    component Anchor: Item { width: 0; height: 0 }

    readonly property var suitGlyphs: ["\u2660", "\u2663", "\u2666", "\u2665"]
    readonly property var suitNames: ["Spades", "Clubs", "Diamonds", "Hearts"]
    readonly property var suitColours: ["#1B1F2A", "#1B1F2A", "#C8202F", "#C8202F"]
    readonly property int laneTop: 352
    readonly property int laneHeight: 128
    readonly property int laneGap: 4
    readonly property int trackLeft: 560
    readonly property int squareWidth: 148

    // A suit's token: its glyph on a cream disc.
    component SuitToken: Rectangle {
        property int suit: 0
        width: 84
        height: 84
        radius: 42
        color: Theme.cream
        border.width: 3
        border.color: Theme.gold
        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            text: table.suitGlyphs[parent.suit]
            color: table.suitColours[parent.suit]
            font.pixelSize: 58
        }
    }

    // The start cards, the deck and the race card's place.
    Row {
        x: 386
        y: 128
        spacing: 16
        Repeater {
            model: 7
            delegate: CardSlot {
                required property int index
                objectName: "startCard" + index
            }
        }
    }
    Anchor { objectName: "trapPos"; x: 150; y: 233 }
    FeltText {
        x: 75
        y: 150
        width: 150
        horizontalAlignment: Text.AlignHCenter
        text: "DISCARD"
        dim: true
        font.pixelSize: Theme.textS
    }
    CardSlot { objectName: "raceCardPos"; x: 1586; y: 128 }
    FeltText {
        x: 1756
        y: 196
        text: "RACE\nCARD"
        dim: true
        font.pixelSize: Theme.textS
        lineHeight: 1.1
    }
    Anchor { objectName: "holePos"; x: 1840; y: -200 }

    // The lanes.
    Repeater {
        model: 4
        delegate: Item {
            id: lane
            required property int index
            objectName: "lane" + index
            x: 28
            y: table.laneTop + index * (table.laneHeight + table.laneGap)
            width: 1864
            height: table.laneHeight

            // The track and its squares, drawn in from the lane's start: the item grows about its
            // centre, so it reaches as far to the left as the track does to the right.
            Item {
                objectName: "raceTrack"
                readonly property int trackWidth: lane.width - table.trackLeft + 40
                x: table.trackLeft - 40 - trackWidth
                width: 2 * trackWidth
                height: parent.height
                Rectangle {
                    x: parent.trackWidth
                    width: parent.trackWidth
                    height: parent.height
                    radius: Theme.radiusM
                    color: Qt.rgba(0.25, 0.16, 0.07, 0.42)
                    border.width: 2
                    border.color: Theme.printLine
                }
                // The squares a horse runs, then the finish.
                Repeater {
                    model: 8
                    delegate: Rectangle {
                        required property int index
                        x: parent.trackWidth + 40 + index * table.squareWidth + table.squareWidth / 2 - 1
                        y: 14
                        width: 2
                        height: lane.height - 28
                        color: Theme.slotLine
                    }
                }
            }
            Rectangle {
                objectName: "winGlow"
                x: table.trackLeft - 40
                width: lane.width - x
                height: parent.height
                radius: Theme.radiusM
                color: "transparent"
                border.width: 4
                border.color: Theme.gold
                opacity: 0
            }
            Rectangle {
                objectName: "blackout"
                x: table.trackLeft - 40
                width: lane.width - x
                height: parent.height
                radius: Theme.radiusM
                color: Qt.rgba(0, 0, 0, 0.45)
                opacity: 0
            }
            Anchor { objectName: "horseStart"; x: table.trackLeft + 36; y: lane.height / 2 }
            Anchor { objectName: "square0"; x: table.trackLeft + table.squareWidth + 36; y: lane.height / 2 }
            Anchor { objectName: "finish"; x: table.trackLeft + 8 * table.squareWidth + 36; y: lane.height / 2 }

            SuitToken { objectName: "token"; suit: lane.index; x: 8; y: 22 }
            Column {
                x: 104
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    // The suit's start cards and its odds.
                    objectName: "label"
                    text: "Suit appear : 0\nPayout: 1:1"
                    color: Theme.cream
                    font.family: Theme.uiFamily
                    font.pixelSize: Theme.textS
                    font.weight: Font.Bold
                    lineHeight: 1.05
                }
                Text {
                    // The bet on this horse, once placed.
                    objectName: "betAmount"
                    text: ""
                    visible: text !== ""
                    color: Theme.cream
                    font.family: Theme.moneyFamily
                    font.pixelSize: Theme.textS
                    font.weight: Font.Bold
                }
            }
            Rectangle {
                // The suit's bet spot: chips stand at its centre.
                x: 352
                y: 4
                width: 120
                height: 120
                radius: 60
                color: Theme.shade
                border.width: 2
                border.color: Theme.printLine
            }
        }
    }
    // Each lane's places in the felt's own space: where its chips stand and where its icons land.
    Repeater {
        model: 4
        delegate: Anchor {
            required property int index
            objectName: "betSpot" + index
            x: 28 + 352 + 60
            y: table.laneTop + index * (table.laneHeight + table.laneGap) + 64
        }
    }
    Repeater {
        model: 4
        delegate: Anchor {
            required property int index
            objectName: "tokenPlace" + index
            x: 28 + 8 + 42
            y: table.laneTop + index * (table.laneHeight + table.laneGap) + 64
        }
    }
    // The finish line across the four lanes.
    Rectangle {
        objectName: "finishLine"
        x: 28 + table.trackLeft + 8 * table.squareWidth - 38
        y: table.laneTop - 8
        width: 8
        height: 4 * table.laneHeight + 3 * table.laneGap + 16
        color: Theme.cream
        opacity: 0.85
    }
    Anchor { objectName: "playerChips"; x: 150; y: 1010 }
    Anchor { objectName: "dealerChips"; x: 1700; y: 60 }

    // The betting popup.
    Item {
        objectName: "betPopup"
        x: 540
        y: 118
        width: 1320
        height: 780

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusL
            color: Theme.dialogFill
            border.width: 2
            border.color: Theme.hairline
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            text: "Place your bet"
            color: Theme.gold
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textXL
        }
        Tabs {
            objectName: "betTabs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 74
            width: 760
            labels: "One horse|Several horses"
        }

        // One horse: the suit chosen, one amount.
        Item {
            objectName: "singlePanel"
            y: 220
            width: parent.width
            height: 380
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 28
                Repeater {
                    model: 4
                    delegate: Item {
                        id: choice
                        required property int index
                        objectName: "pick" + table.suitNames[index]
                        signal tapped()
                        property bool highlighted: false
                        width: 260
                        height: 170
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusM
                            color: choice.highlighted ? Qt.rgba(0.91, 0.765, 0.416, 0.22) : Theme.pillFill
                            border.width: choice.highlighted ? 4 : 2
                            border.color: choice.highlighted ? Theme.gold : Theme.hairline
                        }
                        SuitToken { suit: choice.index; x: 20; anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            objectName: "odds"
                            x: 124
                            anchors.verticalCenter: parent.verticalCenter
                            text: "1:1"
                            color: Theme.cream
                            font.family: Theme.titleFamily
                            font.pixelSize: Theme.textL
                            font.weight: Font.Bold
                        }
                        MouseArea { anchors.fill: parent; onClicked: choice.tapped() }
                    }
                }
            }
            Item {
                objectName: "singleSlider"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 230
                width: singleRow.implicitWidth
                height: Theme.tap
                Row {
                    id: singleRow
                    spacing: Theme.gapM
                    IconButton { objectName: "minus"; icon: "minus"; glyph: "\u2212" }
                    SliderBar { objectName: "slider"; anchors.verticalCenter: parent.verticalCenter; width: 640; stepSize: 1 }
                    IconButton { objectName: "plus"; icon: "plus"; glyph: "+" }
                    Pill { objectName: "amount"; anchors.verticalCenter: parent.verticalCenter; money: true; minWidth: 220; fontSize: Theme.textM }
                }
            }
        }

        // Several horses: an amount for each suit.
        Column {
            objectName: "multiPanel"
            y: 194
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0
            Repeater {
                model: 4
                delegate: Item {
                    id: row
                    required property int index
                    width: 1180
                    height: 112
                    SuitToken { suit: row.index; width: 76; height: 76; radius: 38; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "multiOdds" + row.index
                        x: 96
                        anchors.verticalCenter: parent.verticalCenter
                        text: "1:1"
                        color: Theme.cream
                        font.family: Theme.titleFamily
                        font.pixelSize: Theme.textM
                        font.weight: Font.Bold
                    }
                    Item {
                        objectName: "multiSlider" + row.index
                        x: 196
                        anchors.verticalCenter: parent.verticalCenter
                        width: multiRow.implicitWidth
                        height: Theme.tap
                        Row {
                            id: multiRow
                            spacing: Theme.gapS
                            IconButton { objectName: "minus"; icon: "minus"; glyph: "\u2212" }
                            SliderBar { objectName: "slider"; anchors.verticalCenter: parent.verticalCenter; width: 560; stepSize: 1 }
                            IconButton { objectName: "plus"; icon: "plus"; glyph: "+" }
                            Pill { objectName: "amount"; anchors.verticalCenter: parent.verticalCenter; money: true; minWidth: 200; fontSize: Theme.textM }
                        }
                    }
                }
            }
        }
        ActionButton {
            objectName: "okBet"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 16
            text: "Place bet"
            gold: true
        }
    }

    // While the race is paused: the felt under a mask, the resume button above it; the bars stay free.
    Item {
        objectName: "pauseMask"
        x: -2000
        y: -1500
        width: 5920
        height: 4080
        Rectangle { anchors.fill: parent; color: Theme.maskFill }
        MouseArea { anchors.fill: parent }
        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -110
            text: "Paused"
            color: Theme.gold
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textHero
        }
        ActionButton {
            objectName: "resume"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 40
            text: "Resume"
            gold: true
        }
    }
}
