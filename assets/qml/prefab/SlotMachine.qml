// The slot machine over any table: three reels behind a window ringed with lamps, the lever at
// its side, the tickets held and the spin's win. The engine makes the reels' cells, the lamps,
// the lever's arm and knob and the win effects inside the named parts; every figure arrives as
// text.
// Named parts: mask, panel; in the panel: reel0, reel1, reel2 (clipped windows, centred on their
// middle row), effects (the window, centred on its middle cell), lights (the
// lamps' frame), leftArrow, rightArrow, spinLeftDigit, spinRightDigit, moneyWin, spin,
// rules, close, lever (the drag area) with leverEnd (the foot of its travel), rulePanel with
// rulesClose.
import QtQuick
import Baize
import kit

Item {
    id: machine
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    readonly property int cellHeight: 150
    readonly property int reelWidth: 220
    readonly property int reelGap: 20
    readonly property color reelFill: "#F7F2E6"

    Rectangle {
        objectName: "mask"
        x: -Theme.bleed
        y: -Theme.bleed
        width: machine.width + 2 * Theme.bleed
        height: machine.height + 2 * Theme.bleed
        color: Theme.maskFill
    }
    MouseArea {
        // Nothing of the table beneath may be tapped while the machine is open.
        anchors.fill: parent
        anchors.margins: -Theme.bleed
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: panel
        objectName: "panel"
        anchors.centerIn: parent
        width: 1480
        height: 980
        radius: Theme.radiusL
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline

        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            radius: Theme.radiusL - 6
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0.91, 0.765, 0.416, 0.18)
        }

        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: frame.horizontalCenter
            y: 34
            text: "Lucky Reels"
            color: Theme.gold
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textXL
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.printSpacing
        }

        IconButton {
            objectName: "rules"
            x: 24
            y: 20
            icon: "question_circle"
            glyph: "?"
        }
        IconButton {
            objectName: "close"
            x: panel.width - width - 24
            y: 20
            icon: "x"
            glyph: "\u2715"
        }

        // The burgundy cabinet around the window; the lamps run along its edge.
        Rectangle {
            id: frame
            objectName: "lights"
            x: 90
            y: 130
            width: 840
            height: 600
            radius: 36
            color: "#5E1422"
            border.width: 6
            border.color: Theme.gold

            Rectangle {
                anchors.fill: parent
                anchors.margins: 14
                radius: 28
                color: "transparent"
                border.width: 2
                border.color: Qt.rgba(0.91, 0.765, 0.416, 0.5)
            }
        }

        Rectangle {
            // The window's well.
            x: window.x - 14
            y: window.y - 14
            width: window.width + 28
            height: window.height + 28
            radius: 16
            color: "#2A0A12"
            border.width: 3
            border.color: Theme.goldDeep
        }

        Item {
            id: window
            objectName: "effects"
            x: frame.x + (frame.width - width) / 2
            y: frame.y + (frame.height - height) / 2
            width: 3 * machine.reelWidth + 2 * machine.reelGap
            height: 3 * machine.cellHeight
            z: 2

        }

        Repeater {
            model: 3
            Rectangle {
                objectName: "reel" + index
                x: window.x + index * (machine.reelWidth + machine.reelGap)
                y: window.y
                width: machine.reelWidth
                height: window.height
                clip: true
                color: machine.reelFill
                // A soft shade at the top and the foot gives the reel its curve.
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.28) }
                        GradientStop { position: 0.18; color: Qt.rgba(0, 0, 0, 0) }
                        GradientStop { position: 0.82; color: Qt.rgba(0, 0, 0, 0) }
                        GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.28) }
                    }
                }
            }
        }

        // The middle row's marks: they shake while the reels turn.
        Text {
            objectName: "leftArrow"
            textFormat: Text.PlainText
            x: window.x - 62
            y: window.y + window.height / 2 - height / 2
            text: "\u25B6"
            color: Theme.gold
            font.pixelSize: 44
        }
        Text {
            objectName: "rightArrow"
            textFormat: Text.PlainText
            x: window.x + window.width + 20
            y: window.y + window.height / 2 - height / 2
            text: "\u25C0"
            color: Theme.gold
            font.pixelSize: 44
        }

        // The tickets held: two digit tiles, which hold a count of 100 or more in full.
        Column {
            x: 990
            y: 150
            spacing: Theme.gapS
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Tickets"
                color: Theme.goldPrint
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textS
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: Theme.printSpacing
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Repeater {
                    model: ["spinLeftDigit", "spinRightDigit"]
                    Rectangle {
                        width: Math.max(104, digit.implicitWidth + 32)
                        height: 140
                        radius: Theme.radiusM
                        color: Theme.wellFill
                        border.width: 2
                        border.color: Theme.hairline
                        Text {
                            id: digit
                            objectName: modelData
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: "0"
                            color: Theme.gold
                            font.family: Theme.moneyFamily
                            font.pixelSize: 96
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }

        Column {
            x: 960
            y: 420
            width: 340
            spacing: Theme.gapXS
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Win"
                color: Theme.goldPrint
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textS
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: Theme.printSpacing
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 340
                height: 110
                radius: Theme.radiusM
                color: Theme.wellFill
                border.width: 2
                border.color: Theme.hairline
                Text {
                    objectName: "moneyWin"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: "0"
                    color: Theme.cream
                    font.family: Theme.moneyFamily
                    font.pixelSize: Theme.textL
                    font.weight: Font.Bold
                }
            }
        }

        // The lever at the cabinet's side: drag it down to spin.
        Item {
            objectName: "lever"
            x: 1290
            y: 170
            width: 150
            height: 520
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 300
                width: 80
                height: 134
                source: Theme.asset("slot_machine/lever_base.png")
                sourceSize: Qt.size(160, 268)
                smooth: true
            }
            Item {
                objectName: "leverEnd"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 20
                width: 10
                height: 10
            }
        }

        Row {
            x: frame.x + (frame.width - width) / 2
            y: 800
            spacing: Theme.gapL
            ActionButton {
                objectName: "spin"
                text: "Spin"
                gold: true
                implicitWidth: 340
            }
        }
        Text {
            textFormat: Text.PlainText
            x: 960
            y: 640
            width: 300
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Pull the lever down or tap Spin"
            color: Theme.creamDim
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
        }
    }

    // The pays, over the machine.
    Rectangle {
        objectName: "rulePanel"
        anchors.centerIn: parent
        width: 1100
        height: 960
        radius: Theme.radiusL
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline
        z: 5

        MouseArea {
            // The machine beneath takes no tap while the pays are open.
            anchors.fill: parent
            preventStealing: true
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            text: "How the reels pay"
            color: Theme.gold
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textL
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.printSpacing
        }
        Text {
            textFormat: Text.PlainText
            x: 60
            y: 100
            width: parent.width - 120
            wrapMode: Text.WordWrap
            text: "A spin costs one ticket. Five lines pay: the three rows and both diagonals. Free tickets come once a day, when the clock on the ticket button runs out, and are spent first."
            color: Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
        }
        PayTable {
            x: 60
            y: 215
            width: parent.width - 120
            rowHeight: 46
            fontSize: Theme.textS
            rows: [["Three diamonds", "100,000"], ["Three bells", "50,000"], ["Three clovers", "40,000"],
                   ["Three money bags", "20,000"], ["Three sevens", "15,000"], ["Three triple stars", "10,000"],
                   ["Three double stars", "8,000"], ["Three single stars", "5,000"], ["Three apples", "2,000"],
                   ["One or two triple stars", "1,000"], ["Two apples", "200"]]
        }
        ActionButton {
            objectName: "rulesClose"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 36
            text: "Close"
        }
    }
}
