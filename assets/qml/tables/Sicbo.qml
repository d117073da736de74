// The felt of the Sic Bo table: the board of 52 spots as the cloth prints it (small and odd, the
// doubles, the triples and any triple, big and even along the top; the totals 4 to 17; the
// fifteen two-dice combinations; the six single faces), each with its pay, the place of the dice
// shaker over the board, the stake and win labels, and the buttons of the modes.
// A spot is named "spot" + its value and draws two properties the engine sets: "amount" (the
// stake, empty for none) and "look" (rest, staked, double, delete, won, unplayed, lost).
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    component Anchor: Item { width: 0; height: 0 }

    // A spot's dice side by side, each drawn as the kit's die draws one (a rounded cream block, its
    // border inside it, and the face's pips), all of them painted in one picture: the board's 66
    // printed dice make 33 items, not a model and a block each, and the table opens that much
    // sooner.
    component PrintedDice: Canvas {
        id: dice
        property var faces: []
        property int size: 40
        readonly property int gap: 5
        // Where pips stand on a 3 x 3 grid, for each face.
        readonly property var pips: [[], [4], [0, 8], [0, 4, 8], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]]
        width: faces.length * (size + gap) - gap
        height: size
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const d = dice.size * 0.2;
            const line = Math.max(1, dice.size * 0.04);
            const radius = dice.size * 0.18;
            for (let i = 0; i < dice.faces.length; ++i) {
                const shown = Math.max(1, Math.min(6, dice.faces[i]));
                const left = i * (dice.size + dice.gap);
                ctx.beginPath();
                ctx.roundedRect(left + line / 2, line / 2, dice.size - line, dice.size - line,
                                radius - line / 2, radius - line / 2);
                ctx.fillStyle = Theme.cream;
                ctx.fill();
                ctx.lineWidth = line;
                ctx.strokeStyle = Qt.rgba(0, 0, 0, 0.35);
                ctx.stroke();
                ctx.fillStyle = shown === 1 ? "#B3261E" : Theme.ink;
                for (const at of dice.pips[shown]) {
                    ctx.beginPath();
                    ctx.ellipse(left + dice.size * (0.23 + 0.27 * (at % 3)) - d / 2,
                                dice.size * (0.23 + 0.27 * Math.floor(at / 3)) - d / 2, d, d);
                    ctx.fill();
                }
            }
        }
    }

    // One spot of the board: its print, its look and its stake.
    component Spot: Item {
        id: spot
        signal tapped()
        property string amount: ""
        property string look: ""
        property string title: ""
        property string subtitle: ""
        property string pays: ""
        property var dice: []
        property int dieSize: 34
        property int titleSize: Theme.textS
        readonly property bool lit: look === "won"
        // A spot leaving a lit look fades it out over half a second; every other change is at once.
        property string lastLook: ""
        property bool fadesOut: false
        onLookChanged: {
            fadesOut = lastLook === "won" || lastLook === "unplayed"
            lastLook = look
        }
        readonly property bool pressed: area.pressed
        // Everything a spot draws lies inside it; so a point outside it skips its parts.
        clip: true

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusS
            color: {
                switch (spot.look) {
                case "staked": return Qt.rgba(0.91, 0.765, 0.416, 0.16)
                case "double": return Qt.rgba(0.91, 0.765, 0.416, 0.32)
                case "delete": return Qt.rgba(0.886, 0.439, 0.373, 0.2)
                case "won": return Qt.rgba(0.91, 0.765, 0.416, 0.62)
                case "unplayed": return Qt.rgba(0.42, 0.84, 0.93, 0.3)
                case "lost": return Qt.rgba(0, 0, 0, 0.42)
                default: return area.pressed ? Qt.rgba(0.91, 0.765, 0.416, 0.14) : Theme.shade
                }
            }
            Behavior on color { enabled: spot.fadesOut; ColorAnimation { duration: 500 } }
            Behavior on border.color { enabled: spot.fadesOut; ColorAnimation { duration: 500 } }
            border.width: spot.look === "" || spot.look === "lost" ? 2 : 4
            border.color: {
                switch (spot.look) {
                case "staked": return Theme.gold
                case "double": return Theme.goldLight
                case "delete": return Theme.lose
                case "won": return Theme.goldLight
                case "unplayed": return "#7FDFF0"
                case "lost": return Qt.rgba(0.91, 0.765, 0.416, 0.2)
                default: return Theme.printLine
                }
            }
        }
        // A spot builds only the parts it prints: most have no title or subtitle, and the stake's
        // pill and the delete mark stand only while they show, so opening the board stays quick.
        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: spot.amount === "" ? 0 : -14
            spacing: 4
            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                active: spot.dice.length > 0
                visible: active
                sourceComponent: PrintedDice {
                    faces: spot.dice
                    size: spot.dieSize
                }
            }
            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                active: spot.title !== ""
                visible: active
                sourceComponent: FeltText {
                    text: spot.title
                    color: spot.lit ? Theme.ink : Theme.goldPrint
                    font.pixelSize: spot.titleSize
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 0.9
                }
            }
            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                active: spot.subtitle !== "" && spot.amount === ""
                visible: active
                sourceComponent: FeltText {
                    text: spot.subtitle
                    dim: true
                    font.pixelSize: Theme.textDense
                    font.letterSpacing: 1
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                visible: spot.amount === ""
                text: spot.pays
                color: spot.lit ? Theme.ink : Theme.cream
                opacity: 0.85
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textDense
                font.weight: Font.Medium
            }
        }
        Loader {
            // The stake, over the pay it hides.
            active: spot.amount !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            sourceComponent: Rectangle {
                width: Math.min(spot.width - 8, stake.implicitWidth + 20)
                height: 38
                radius: height / 2
                color: Theme.pillFill
                Text {
                    id: stake
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: spot.amount
                    color: Theme.cream
                    font.family: Theme.moneyFamily
                    font.pixelSize: Theme.textDense
                    font.weight: Font.DemiBold
                }
            }
        }
        Loader {
            // The delete mode's mark on a staked spot.
            active: spot.look === "delete"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 4
            sourceComponent: FeltText {
                text: "×"
                color: Theme.lose
                font.pixelSize: Theme.textM
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: spot.tapped()
        }
    }

    // The board. Values: 0 big, 1 small, 2 odd, 3 even, 4-9 triples, 10 any triple, 11-16
    // doubles, 17-30 totals 4 to 17, 31-45 combinations, 46-51 single faces.
    readonly property int boardTop: 128
    readonly property int boardLeft: 63

    // Each row of the board clips its spots, so that a point outside a row skips all of them.
    Item {
        x: 0; y: table.boardTop; width: table.width; height: 230
        clip: true
        Spot {
            objectName: "spot1"; x: table.boardLeft; y: 0; width: 230; height: 110
            title: "Small"; subtitle: "4 - 10"; pays: "1 to 1"; titleSize: Theme.textM
        }
        Spot {
            objectName: "spot2"; x: table.boardLeft; y: 120; width: 230; height: 110
            title: "Odd"; pays: "1 to 1"; titleSize: Theme.textM
        }
        Repeater {
            model: 3
            delegate: Spot {
                required property int index
                objectName: "spot" + (11 + index)
                x: 305 + index * 123; y: 0; width: 115; height: 230
                dice: [index + 1, index + 1]; dieSize: 52; pays: "11 to 1"
            }
        }
        Repeater {
            model: 6
            delegate: Spot {
                required property int index
                objectName: "spot" + (4 + index)
                x: 678 + (index % 3) * 133; y: Math.floor(index / 3) * 120; width: 125; height: 110
                dice: [index + 1, index + 1, index + 1]; dieSize: 32; pays: "180 to 1"
            }
        }
        Spot {
            objectName: "spot10"; x: 1081; y: 0; width: 160; height: 230
            title: "Any\ntriple"; pays: "31 to 1"
        }
        Repeater {
            model: 3
            delegate: Spot {
                required property int index
                objectName: "spot" + (14 + index)
                x: 1253 + index * 123; y: 0; width: 115; height: 230
                dice: [index + 4, index + 4]; dieSize: 52; pays: "11 to 1"
            }
        }
        Spot {
            objectName: "spot0"; x: 1626; y: 0; width: 230; height: 110
            title: "Big"; subtitle: "11 - 17"; pays: "1 to 1"; titleSize: Theme.textM
        }
        Spot {
            objectName: "spot3"; x: 1626; y: 120; width: 230; height: 110
            title: "Even"; pays: "1 to 1"; titleSize: Theme.textM
        }
    }

    // The totals, with their pays.
    readonly property var totalPays: [62, 31, 18, 12, 8, 7, 6, 6, 7, 8, 12, 18, 31, 62]
    Item {
        x: 0; y: 370; width: table.width; height: 120
        clip: true
        Repeater {
            model: 14
            delegate: Spot {
                required property int index
                objectName: "spot" + (17 + index)
                x: 68 + index * 128; y: 0; width: 120; height: 120
                title: String(index + 4); titleSize: Theme.textL
                pays: table.totalPays[index] + " to 1"
            }
        }
    }

    // The two-dice combinations, 1-2 to 5-6.
    readonly property var combinations: [[1, 2], [1, 3], [1, 4], [1, 5], [1, 6], [2, 3], [2, 4], [2, 5],
                                         [2, 6], [3, 4], [3, 5], [3, 6], [4, 5], [4, 6], [5, 6]]
    Item {
        x: 0; y: 500; width: table.width; height: 120
        clip: true
        Repeater {
            model: 15
            delegate: Spot {
                required property int index
                objectName: "spot" + (31 + index)
                x: 64 + index * 120; y: 0; width: 112; height: 120
                dice: table.combinations[index]; dieSize: 40; pays: "6 to 1"
            }
        }
    }

    // The single faces: 1 to 1 on one die, 2 to 1 on two, 12 to 1 on three.
    Item {
        x: 0; y: 630; width: table.width; height: 120
        clip: true
        Repeater {
            model: 6
            delegate: Spot {
                required property int index
                objectName: "spot" + (46 + index)
                x: 63 + index * 300; y: 0; width: 292; height: 120
                dice: [index + 1]; dieSize: 58; pays: "1 · 2 · 12 to 1"
            }
        }
    }

    // Under the board, between the stakes and the buttons; the table writes it from its server's
    // pays.
    FeltPrint { objectName: "feltPrint"; x: 320; y: 772; width: 600 }

    // The stakes on the board.
    StakeOnTable {
        x: 48
        y: 770
        pillWidth: 220
    }

    // The modes and double-all, on the cloth beside the dock's start.
    Row {
        x: 1870 - width
        y: 774
        spacing: Theme.gapS
        ActionButton { objectName: "deleteButton"; text: "Delete"; fontSize: Theme.textM }
        ActionButton { objectName: "doubleButton"; text: "Double"; fontSize: Theme.textM }
        ActionButton { objectName: "doubleAllButton"; text: "Double all"; fontSize: Theme.textM }
    }

    // What a round paid back, rising from below its resting place.
    Item {
        objectName: "winLabel"
        x: 1330
        y: 828
        width: 0
        height: 0
        Text {
            textFormat: Text.PlainText
            objectName: "winText"
            anchors.centerIn: parent
            text: "+0"
            color: Theme.gold
            font.family: Theme.moneyFamily
            font.pixelSize: 64
            font.weight: Font.Bold
            style: Text.Outline
            styleColor: Qt.rgba(0, 0, 0, 0.5)
        }
    }

    Anchor { objectName: "playerChips"; x: 960; y: 1010 }
    Anchor { objectName: "dealerChips"; x: 960; y: 40 }

    // Where the shaker stands, over the board: its parts (tables/SicboShaker) are made at the first
    // roll, so that opening the table builds only what it shows.
    Item {
        objectName: "shaker"
        x: 0
        y: 0
        width: table.width
        height: table.height
    }
}
