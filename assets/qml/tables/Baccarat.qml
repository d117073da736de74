// The felt of the baccarat table: the Player's three card places at the left and the Banker's at
// the right, each hand's name and running total; the Player wager's spot under the Player hand and
// the tie bet's spot in the middle with its switch, the eight places between the hands where a
// tie's win stacks land; the draw option and its list under the Banker hand; and the unseen
// anchors that cards and chips fly between. The top bar, the dock, the wager and the result
// banners are templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }
    readonly property int cardStep: Theme.cardWidth + 20
    // A hand's printed place for three cards; its row is centred from half a step left of its
    // middle, so that two cards lie either side of the middle and three about it.
    component Hand: Rectangle {
        width: 3 * Theme.cardWidth + 2 * 20 + 24
        height: Theme.cardHeight + 24
        radius: Theme.cardRadius
        color: Theme.shade
        border.width: 2
        border.color: Theme.slotLine
    }

    FeltText { x: 180; y: 140; width: 490; horizontalAlignment: Text.AlignHCenter; text: "Player"; font.pixelSize: Theme.textM }
    Hand { id: playerCards; x: 168; y: 196 }
    Anchor { objectName: "playerRow"; x: playerCards.x + playerCards.width / 2 - table.cardStep / 2; y: playerCards.y + playerCards.height / 2 }
    Pill {
        objectName: "playerTotal"
        x: playerCards.x + (playerCards.width - width) / 2
        y: 446
        textColor: Theme.gold
        fontSize: Theme.textM
        minWidth: 110
    }

    FeltText { x: 1250; y: 140; width: 490; horizontalAlignment: Text.AlignHCenter; text: "Banker"; font.pixelSize: Theme.textM }
    Hand { id: bankerCards; x: 1238; y: 196 }
    Anchor { objectName: "bankerRow"; x: bankerCards.x + bankerCards.width / 2 - table.cardStep / 2; y: bankerCards.y + bankerCards.height / 2 }
    Pill {
        objectName: "bankerTotal"
        x: bankerCards.x + (bankerCards.width - width) / 2
        y: 446
        textColor: Theme.cream
        fontSize: Theme.textM
        minWidth: 110
    }

    // The pays, printed between the hands' names, above where the dealer's chips come from, so that
    // no chip rests on them or flies over them; the table writes them from its server's rules.
    FeltPrint { objectName: "feltPrint"; x: 690; y: 140; width: 540 }
    Item {
        objectName: "tieWinPlaces"
        width: table.width
        height: table.height
        Anchor { objectName: "tieWin0"; x: 795; y: 445 }
        Anchor { objectName: "tieWin1"; x: 905; y: 445 }
        Anchor { objectName: "tieWin2"; x: 1015; y: 445 }
        Anchor { objectName: "tieWin3"; x: 1125; y: 445 }
        Anchor { objectName: "tieWin4"; x: 795; y: 548 }
        Anchor { objectName: "tieWin5"; x: 905; y: 548 }
        Anchor { objectName: "tieWin6"; x: 1015; y: 548 }
        Anchor { objectName: "tieWin7"; x: 1125; y: 548 }
    }

    BetSpot { objectName: "playerSpot"; label: "Player"; x: 425 - width / 2; y: 642 - height / 2 }
    BetSpot { objectName: "tieSpot"; label: "Tie"; x: 960 - width / 2; y: 642 - height / 2 }
    Item {
        objectName: "tieBlock"
        x: 1050
        y: 588
        width: 330
        height: Theme.tap
        ToggleSwitch { objectName: "tieToggle"; text: "Tie bet" }
    }

    // The draw option: its label opens the list of the three.
    Item {
        objectName: "drawOptionLabel"
        x: 1410
        y: 520
        width: 460
        height: 140
        signal tapped()
        FeltText { objectName: "drawOptionCaption"; x: 0; y: 0; text: "Draw"; dim: true; font.pixelSize: Theme.textS }
        Rectangle {
            objectName: "drawOptionChosen"
            x: 0
            y: 44
            width: parent.width
            height: Theme.tap - 14
            radius: height / 2
            color: Theme.pillFill
            border.width: 2
            border.color: Theme.slotLine
            Text {
                objectName: "drawOptionText"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                color: Theme.cream
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
                font.weight: Font.Medium
            }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
    }
    // The list opens over the label, under the Banker's total and right of the tie switch, so that
    // the Banker's name and box stay in sight.
    Panel {
        objectName: "drawOptionList"
        x: 1300
        y: 452
        width: 600
        height: 3 * Theme.tap + 28
        fill: Theme.dialogFill  // opaque: the label it opens over must not show through
        Column {
            x: 20
            y: 14
            OptionRow { objectName: "drawOption0"; width: 560; text: "Pause after each card" }
            OptionRow { objectName: "drawOption1"; width: 560; text: "Pause after each hand" }
            OptionRow { objectName: "drawOption2"; width: 560; text: "Deal all cards" }
        }
    }

    // Cards come from the shoe at the top right and go to the discard pile at the top left.
    Anchor { objectName: "holePos"; x: 1760; y: -200 }
    Anchor { objectName: "trapPos"; x: 160; y: -200 }
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 700; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 300 }
}
