// The felt of the Hi-Lo table: the factor table at the left with the up card's row lit, the up
// card beside the face-down card that answers each guess and the discard pile, the factors of the
// up card under them, the ante spot with the places of the win stacks, the dealer's win places at
// the top right, and the stake, streak and best-streak pills. The top bar, the dock and the result
// banner are templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }

    // One row of the factor table: the up card, what higher pays, what lower pays, stake included.
    component FactorRow: Rectangle {
        property string card: ""
        property string high: ""
        property string low: ""
        property bool lit: false
        width: 400
        height: 52
        radius: 10
        color: lit ? Theme.gold : "transparent"
        Text {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            text: parent.card
            color: parent.lit ? Theme.ink : Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.DemiBold
        }
        Text {
            x: 150
            width: 110
            horizontalAlignment: Text.AlignRight
            anchors.verticalCenter: parent.verticalCenter
            text: parent.high
            color: parent.lit ? Theme.ink : Theme.gold
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textS
            font.weight: Font.DemiBold
        }
        Text {
            x: 270
            width: 110
            horizontalAlignment: Text.AlignRight
            anchors.verticalCenter: parent.verticalCenter
            text: parent.low
            color: parent.lit ? Theme.ink : Theme.gold
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textS
            font.weight: Font.DemiBold
        }
    }

    Rectangle {
        objectName: "factorTable"
        x: 40
        y: 118
        width: 432
        height: factorColumn.height + 32
        radius: 18
        color: Theme.pillFill
        border.width: 2
        border.color: Theme.slotLine
        Column {
            id: factorColumn
            x: 16
            y: 14
            spacing: 2
            Item {
                width: 400
                height: 48
                Text {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: "CARD"
                    color: Theme.goldPrint
                    font.family: Theme.titleFamily
                    font.pixelSize: Theme.textS
                    font.weight: Font.Bold
                    font.letterSpacing: Theme.printSpacing
                }
                Text {
                    x: 150
                    width: 110
                    horizontalAlignment: Text.AlignRight
                    anchors.verticalCenter: parent.verticalCenter
                    text: "HIGHER"
                    color: Theme.goldPrint
                    font.family: Theme.titleFamily
                    font.pixelSize: Theme.textS - 4
                    font.weight: Font.Bold
                }
                Text {
                    x: 270
                    width: 110
                    horizontalAlignment: Text.AlignRight
                    anchors.verticalCenter: parent.verticalCenter
                    text: "LOWER"
                    color: Theme.goldPrint
                    font.family: Theme.titleFamily
                    font.pixelSize: Theme.textS - 4
                    font.weight: Font.Bold
                }
            }
            FactorRow { objectName: "factorRow0" }
            FactorRow { objectName: "factorRow1" }
            FactorRow { objectName: "factorRow2" }
            FactorRow { objectName: "factorRow3" }
            FactorRow { objectName: "factorRow4" }
            FactorRow { objectName: "factorRow5" }
            FactorRow { objectName: "factorRow6" }
            FactorRow { objectName: "factorRow7" }
            FactorRow { objectName: "factorRow8" }
            FactorRow { objectName: "factorRow9" }
            FactorRow { objectName: "factorRow10" }
        }
    }

    // The up card, the answer and the pile, each on a printed place.
    // Under the stake and the streaks, clear of both players' win places; the table writes it from
    // its server's rules.
    FeltPrint { objectName: "feltPrint"; x: 1310; y: 740; width: 580 }
    FeltText { x: upPlace.x; y: 128; width: upPlace.width; horizontalAlignment: Text.AlignHCenter; text: "Up card"; dim: true }
    FeltText { x: downPlace.x; y: 128; width: downPlace.width; horizontalAlignment: Text.AlignHCenter; text: "Next"; dim: true }
    FeltText { x: pilePlace.x; y: 128; width: pilePlace.width; horizontalAlignment: Text.AlignHCenter; text: "Discards"; dim: true }
    CardSlot { id: upPlace; x: 600; y: 176; width: 195; height: 273 }
    CardSlot { id: downPlace; x: 840; y: 176; width: 195; height: 273 }
    CardSlot { id: pilePlace; x: 1110; y: 176; width: 195; height: 273 }
    Anchor { objectName: "faceUpPos"; x: upPlace.x + upPlace.width / 2; y: upPlace.y + upPlace.height / 2 }
    Anchor { objectName: "faceDownPos"; x: downPlace.x + downPlace.width / 2; y: downPlace.y + downPlace.height / 2 }
    Anchor { objectName: "trapPos"; x: pilePlace.x + pilePlace.width / 2; y: pilePlace.y + pilePlace.height / 2 }
    // Cards come from the shoe beyond the top right.
    Anchor { objectName: "holePos"; x: 1700; y: -200 }

    // "Higher" or "Lower": the direction the answer came, typed in under the face-down card.
    Pill {
        objectName: "higherWord"
        visible: false
        x: downPlace.x + downPlace.width / 2 - width / 2
        y: downPlace.y + downPlace.height + 18
        textColor: Theme.gold
        minWidth: 200
    }
    Pill {
        objectName: "lowerWord"
        visible: false
        x: downPlace.x + downPlace.width / 2 - width / 2
        y: downPlace.y + downPlace.height + 18
        textColor: Theme.gold
        minWidth: 200
    }

    // What each guess pays on this up card, stake included, each beside its direction.
    Row {
        objectName: "factorPanel"
        x: 600
        y: 540
        spacing: Theme.gapM
        FeltText { anchors.verticalCenter: parent.verticalCenter; text: "Higher"; dim: true; visible: highPill.visible }
        Pill { id: highPill; objectName: "factorHigh"; textColor: Theme.cream; minWidth: 170; money: true }
        Item { width: Theme.gapM; height: 1 }
        FeltText { anchors.verticalCenter: parent.verticalCenter; text: "Lower"; dim: true; visible: lowPill.visible }
        Pill { id: lowPill; objectName: "factorLow"; textColor: Theme.cream; minWidth: 170; money: true }
    }

    BetSpot { objectName: "anteSpot"; x: 640; y: 630; label: "Ante" }
    // The round's winnings stand right of the ante; the dealer's side is the top right.
    Anchor { objectName: "playerWin0"; x: 880; y: 740 }
    Anchor { objectName: "playerWin1"; x: 980; y: 740 }
    Anchor { objectName: "playerWin2"; x: 1080; y: 740 }
    Anchor { objectName: "playerWin3"; x: 1180; y: 740 }
    Anchor { objectName: "dealerWin0"; x: 1420; y: 300 }
    Anchor { objectName: "dealerWin1"; x: 1520; y: 300 }
    Anchor { objectName: "dealerWin2"; x: 1620; y: 300 }
    Anchor { objectName: "dealerWin3"; x: 1720; y: 300 }

    Column {
        x: 1440
        y: 470
        spacing: Theme.gapXS
        FeltText { text: "Stake"; dim: true; font.pixelSize: Theme.textS; visible: stakePill.visible }
        Pill { id: stakePill; objectName: "stakePanel"; money: true; text: "0"; minWidth: 260 }
        Item { width: 1; height: Theme.gapS }
        Row {
            spacing: Theme.gapM
            Column {
                spacing: Theme.gapXS
                FeltText { text: "Streak"; dim: true; font.pixelSize: Theme.textS; visible: streakPill.visible }
                Pill { id: streakPill; objectName: "streakPanel"; money: true; text: "0"; minWidth: 170 }
            }
            Column {
                spacing: Theme.gapXS
                FeltText { text: "Best"; dim: true; font.pixelSize: Theme.textS; visible: bestPill.visible }
                Pill { id: bestPill; objectName: "bestStreakPanel"; money: true; text: "0"; minWidth: 170 }
            }
        }
        Item { width: 1; height: Theme.gapS }
        FeltText { text: "On the table"; dim: true; font.pixelSize: Theme.textS; visible: antePill.visible }
        Pill { id: antePill; objectName: "stakeLabel"; money: true; text: "0"; minWidth: 260 }
    }

    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 960; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 1560; y: 60 }
}
