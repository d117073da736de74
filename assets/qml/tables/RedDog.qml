// The felt of the Red Dog table: one row of three card places in the middle, the message under it,
// the ante and raise spots with the win places left of them, the raise slider beside them while the
// raise is offered, the pay table at the left, the stake label, and the unseen anchors that cards and
// chips fly between. The top bar, the dock and the result banners are templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }

    // The three places of the row, printed as one outline; the cards stay centred on the middle one.
    readonly property int cardStep: 180
    Rectangle {
        x: 960 - table.cardStep - Theme.cardWidth / 2 - 14
        y: 166
        width: 2 * table.cardStep + Theme.cardWidth + 28
        height: Theme.cardHeight + 28
        radius: Theme.cardRadius
        color: Theme.shade
        border.width: 2
        border.color: Theme.slotLine
    }
    // A row of n cards lies a step apart, centred half a step right of this point.
    Anchor { objectName: "cardRow"; x: 960 - table.cardStep / 2; y: 180 + Theme.cardHeight / 2 }

    Pill {
        // The spread, "No card spread", "3 cards match" and the rest.
        objectName: "userHandLabel"
        x: 960 - 200
        y: 428
        textColor: Theme.gold
        minWidth: 400
    }

    Row {
        x: 960 - 182
        y: 700 - Theme.betSpot / 2 - 66
        spacing: 40
        BetSpot { objectName: "anteSpot"; label: "Ante" }
        BetSpot { objectName: "raiseSpot"; label: "Raise" }
    }
    // The marker that orbits the spot where the player acts.
    Rectangle {
        objectName: "trail"
        width: 22
        height: 22
        radius: 11
        color: Theme.goldLight
        border.width: 2
        border.color: Theme.gold
    }

    StakeOnTable {
        x: 1190
        y: 782
    }

    // The raise, from nothing to one ante, shown with the raise buttons over a soft shade of its
    // own, which leaves the cards, the message and the pay table in plain sight.
    Item {
        objectName: "raisePanel"
        x: 1190
        y: 620
        width: offer.width
        height: offer.height
        Rectangle {
            objectName: "raiseMask"
            // Open below, where the stake's caption follows a gap under it.
            anchors.fill: parent
            anchors.leftMargin: -Theme.gapM
            anchors.rightMargin: -Theme.gapM
            anchors.topMargin: -Theme.gapS
            radius: Theme.cardRadius
            color: Qt.rgba(0, 0, 0, 0.3)
        }
        Column {
            id: offer
            spacing: Theme.gapXS
            FeltText { text: "Raise up to the ante"; dim: true; font.pixelSize: Theme.textS }
            Row {
                spacing: Theme.gapM
                SliderBar { objectName: "raiseSlider"; anchors.verticalCenter: parent.verticalCenter; width: 440; stepSize: 1 }
                Pill { objectName: "raiseAmount"; anchors.verticalCenter: parent.verticalCenter; money: true; minWidth: 180; fontSize: Theme.textM }
            }
        }
    }

    // Right of the card row, under the shoe, in the felt's empty corner; the table writes it from
    // its server's rules.
    FeltPrint { objectName: "feltPrint"; x: 1250; y: 236; width: 640 }

    PayoutPanel {
        objectName: "payTable"
        x: 40
        y: 114
        maxHeight: 440
    }

    // Where the win stacks beyond the first stand, left of the spots: the ante's in two rows, the
    // raise's under them.
    // The holder spans the felt, so each place reads in the felt's own space.
    Item {
        objectName: "winSlots"
        width: table.width
        height: table.height
        Repeater {
            model: 10
            delegate: Anchor {
                required property int index
                objectName: "anteWin" + index
                x: 690 - 88 * (index % 5)
                y: 655 + 85 * Math.floor(index / 5)
            }
        }
        Repeater {
            model: 4
            delegate: Anchor {
                required property int index
                objectName: "raiseWin" + index
                x: 690 - 88 * index
                y: 825
            }
        }
    }

    // Cards come from the shoe at the top right and go to the discard pile at the top left.
    Anchor { objectName: "holePos"; x: 1700; y: 200 }
    Anchor { objectName: "trapPos"; x: 230; y: -200 }
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 960; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 60 }
}
