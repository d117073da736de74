// The felt of the Pai Gow Poker table: the dealer's two-card and five-card rows over the player's,
// each hand's label and result badge, the ante and fortune spots with the fortune pay table over
// them, the hint while the player sets his hand, the house-way panel down the right side, and the
// unseen anchors that cards and chips fly between. The top bar, the dock and the result banners
// are templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }
    component DealerSlot: CardSlot { width: 105; height: 147; y: 166 }
    component PlayerSlot: CardSlot { width: 128; height: 179; y: 632 }
    // A hand's name under its row, and beside it the badge of its showdown.
    component HandLabel: Pill { minWidth: 240; visible: false }
    component Badge: Pill { minWidth: 124; fontSize: Theme.textS; visible: false }

    // Darkens the felt while the hands are shown down; the cards and their names stay over it.
    Rectangle {
        objectName: "showdownMask"
        // Beyond the canvas too, so the felt a wide or tall window shows past it darkens alike.
        x: -parent.width
        y: -parent.height
        width: parent.width * 3
        height: parent.height * 3
        color: "#73000000"
        visible: false
    }

    FeltText {
        objectName: "dealerTitle"
        x: 398
        y: 124
        text: "Dealer"
        dim: true
    }
    DealerSlot { objectName: "dealerLow0"; x: 398 }
    DealerSlot { objectName: "dealerLow1"; x: 511 }
    DealerSlot { objectName: "dealerHigh0"; x: 730 }
    DealerSlot { objectName: "dealerHigh1"; x: 843 }
    DealerSlot { objectName: "dealerHigh2"; x: 956 }
    DealerSlot { objectName: "dealerHigh3"; x: 1069 }
    DealerSlot { objectName: "dealerHigh4"; x: 1182 }
    HandLabel { objectName: "dealerLowLabel"; x: 486 - width / 2; y: 322 }
    HandLabel { objectName: "dealerHighLabel"; x: 1008 - width / 2; y: 322 }
    Badge { objectName: "dealerLowBadge"; x: 646; y: 322 }
    Badge { objectName: "dealerHighBadge"; x: 1180; y: 322 }

    PlayerSlot { objectName: "userLow0"; x: 370 }
    PlayerSlot { objectName: "userLow1"; x: 508 }
    PlayerSlot { objectName: "userHigh0"; x: 672 }
    PlayerSlot { objectName: "userHigh1"; x: 808 }
    PlayerSlot { objectName: "userHigh2"; x: 944 }
    PlayerSlot { objectName: "userHigh3"; x: 1080 }
    PlayerSlot { objectName: "userHigh4"; x: 1216 }
    FeltText {
        x: 370
        y: 594
        text: "Low hand"
        dim: true
        font.pixelSize: Theme.textS
    }
    FeltText {
        x: 672
        y: 594
        text: "High hand"
        dim: true
        font.pixelSize: Theme.textS
    }
    HandLabel { objectName: "userLowLabel"; x: 486 - width / 2; y: 826 }
    HandLabel { objectName: "userHighLabel"; x: 1008 - width / 2; y: 826 }
    Badge { objectName: "userLowBadge"; x: 646; y: 826 }
    Badge { objectName: "userHighBadge"; x: 1180; y: 826 }

    // The table's rules, from its server and settings, in the open cloth between the two sides,
    // right of where the dealer's low hand comes down at the showdown.
    FeltPrint {
        objectName: "feltPrint"
        x: 665
        y: 386
        width: 680
    }

    // While the player sets his hand: how to, and why Finish is refused.
    Text {
        objectName: "setHint"
        textFormat: Text.PlainText
        x: 370
        y: 520
        width: 975
        horizontalAlignment: Text.AlignHCenter
        visible: false
        text: "Drag a card onto another to swap them"
        color: Theme.creamDim
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textS
    }

    PayTable {
        objectName: "fortunePays"
        x: 24
        y: 124
        width: 330
        title: "Fortune pays"
        rowHeight: 42
        fontSize: Theme.textDense
        visible: false
    }
    BetSpot { objectName: "anteSpot"; x: 24; y: 594; label: "Ante" }
    BetSpot { objectName: "fortuneSpot"; x: 190; y: 594; label: "Fortune"; visible: false }
    // The marker that orbits the spot where the player bets.
    Rectangle {
        objectName: "trail"
        width: 22
        height: 22
        radius: 11
        color: Theme.goldLight
        border.width: 2
        border.color: Theme.gold
    }

    // The house way followed: its casino, the seven cards with the best five lit, its rules.
    Panel {
        objectName: "houseWayPanel"
        x: 1376
        y: 196
        width: 520
        height: 698
        title: "House way"
        visible: false
        Column {
            width: 492
            spacing: Theme.gapS
            Text {
                objectName: "houseWayName"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ""
                color: Theme.gold
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textM
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "houseWayTitle"
                textFormat: Text.PlainText
                text: ""
                color: Theme.creamDim
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
            }
            Row {
                objectName: "houseWayCards"
                spacing: 4
                Card { objectName: "houseWayCard0"; width: 66; height: 92 }
                Card { objectName: "houseWayCard1"; width: 66; height: 92 }
                Card { objectName: "houseWayCard2"; width: 66; height: 92 }
                Card { objectName: "houseWayCard3"; width: 66; height: 92 }
                Card { objectName: "houseWayCard4"; width: 66; height: 92 }
                Card { objectName: "houseWayCard5"; width: 66; height: 92 }
                Card { objectName: "houseWayCard6"; width: 66; height: 92 }
            }
            Text {
                objectName: "houseWayRules"
                textFormat: Text.RichText
                width: parent.width
                wrapMode: Text.WordWrap
                text: ""
                color: Theme.cream
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
                lineHeight: 1.1
            }
        }
    }

    // Cards come from the shoe at the top right and go to the discard pile at the top left.
    Anchor { objectName: "holePos"; x: 1320; y: 60 }
    Anchor { objectName: "trapPos"; x: 120; y: -200 }
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 180; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 180; y: 60 }
    // Where fortune win stacks stand, over the spots.
    Item {
        objectName: "winSlots"
        width: table.width
        height: table.height
        Anchor { objectName: "slot0"; x: 60; y: 560 }
        Anchor { objectName: "slot1"; x: 140; y: 560 }
        Anchor { objectName: "slot2"; x: 220; y: 560 }
        Anchor { objectName: "slot3"; x: 300; y: 560 }
        Anchor { objectName: "slot4"; x: 60; y: 480 }
        Anchor { objectName: "slot5"; x: 140; y: 480 }
    }
}
