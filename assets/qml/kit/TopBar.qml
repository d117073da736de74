// The bar across the top: the menu, the game's name, the jackpot in the middle and the panel
// buttons at the right. Its dark reaches past the canvas, so it meets the window's edges.
// Named parts: menu, jackpot, slotMachine (the daily tickets, with awardTime and
// slotMachineNotice), speed, stats, help, settings; hide one by deactivating it.
import QtQuick
import Baize

Item {
    id: bar
    property string title: ""
    property string jackpot: ""
    property string jackpotLabel: "JACKPOT"
    property bool showJackpot: true
    // Extra panel buttons after the standard ones (IconButtons with their own names).
    default property alias extraButtons: extra.data

    width: Theme.canvasWidth
    height: Theme.topBarHeight

    Rectangle {
        x: -Theme.bleed
        y: -Theme.bleed
        width: bar.width + 2 * Theme.bleed
        height: bar.height + Theme.bleed
        color: Theme.barFill
    }

    IconButton {
        id: menu
        objectName: "menu"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        icon: "grid"
        glyph: "\u2630"
        iconSize: 46
    }
    Text {
        textFormat: Text.PlainText  // names from people and the cloud are never markup
        id: name
        x: 134
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -2
        width: (jackpotPill.visible ? jackpotPill.x : right.x) - x - Theme.gapM
        text: bar.title
        elide: Text.ElideRight
        color: Theme.cream
        font.family: Theme.titleFamily
        font.pixelSize: Theme.textXL + 2
        font.weight: Font.Bold
    }

    JackpotPill {
        id: jackpotPill
        objectName: "jackpot"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.showJackpot
        label: bar.jackpotLabel
        amount: bar.jackpot
    }

    Row {
        id: right
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        TicketButton { objectName: "slotMachine"; anchors.verticalCenter: parent.verticalCenter }
        Row { id: extra; spacing: 4 }
        IconButton { objectName: "speed"; icon: "speedometer"; glyph: "\u23F1" }
        IconButton { objectName: "stats"; icon: "bar_chart"; glyph: "\u2261" }
        IconButton { objectName: "help"; icon: "question_circle"; glyph: "?" }
        IconButton { objectName: "settings"; icon: "gear"; glyph: "\u2699" }
    }
}
