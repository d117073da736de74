// The felt of the video poker machine: the pay table with a column for each bet of one to five
// credits (the bet's column lit), the credits and the bet below it, and, to its right, the places
// of the hands in each of the four layouts (one, three, five and ten hands; the first hand
// lowest, the one the player holds on). The cards, their marks and the hands' results are made by
// the table at these places. The purchase panel of the collection is a template of its own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    component Anchor: Item { width: 0; height: 0 }

    // The rows' names, top down; their pays per credit come from the table (the pay table's
    // `perCredit` and `royalAtMax`), as the machine's server pays them.
    readonly property var payNames: ["Royal Flush", "Straight Flush", "Four of a Kind", "Full House", "Flush",
        "Straight", "Three of a Kind", "Two Pair", "Jacks or Better"]
    // Each row: its name and its pay per credit.
    readonly property var payRows: pays.perCredit === "" ? []
        : pays.perCredit.split(" ").map((pay, i) => [table.payNames[i], Number(pay)])

    // The hands' places, by layout: [x, y] of each hand's middle, the first hand first.
    readonly property var handPlaces: ({
        "1": [[1280, 590]],
        "3": [[1280, 755], [1280, 507], [1280, 299]],
        "5": [[1280, 755], [975, 515], [1585, 515], [975, 319], [1585, 319]],
        "10": [[1280, 765], [870, 561], [1280, 561], [1690, 561], [870, 422], [1280, 422], [1690, 422],
               [870, 283], [1280, 283], [1690, 283]]
    })
    Repeater {
        model: ["1", "3", "5", "10"]
        delegate: Item {
            id: layout
            required property string modelData
            Repeater {
                model: table.handPlaces[layout.modelData]
                delegate: Anchor {
                    required property int index
                    required property var modelData
                    objectName: "hand" + layout.modelData + "_" + index
                    x: modelData[0]
                    y: modelData[1]
                }
            }
        }
    }

    // The machine's name on the glass above the hands, left of the speed marks; the table writes it
    // from its server's pay table.
    FeltPrint { objectName: "feltPrint"; x: 660; y: 128; width: 1120; dim: false; titleSize: Theme.textL }

    // The pay table.
    Panel {
        id: pays
        objectName: "payTable"
        property int credits: 1
        // Each row's pay per credit, top down, apart by spaces; the top row's per credit at the
        // most credits.
        property string perCredit: ""
        property int royalAtMax: 0
        x: 20
        y: 128
        width: 610
        height: contentTop + 44 + table.payRows.length * 44 + padding
        title: "PAYS"
        readonly property int nameWidth: 226
        readonly property int columnWidth: 72

        // The lit column of the bet.
        Rectangle {
            x: pays.nameWidth + (pays.credits - 1) * pays.columnWidth + 8
            y: 0
            width: pays.columnWidth
            height: 44 + table.payRows.length * 44
            radius: Theme.radiusM
            color: Qt.rgba(0.91, 0.765, 0.416, 0.22)
            border.width: 2
            border.color: Theme.gold
        }
        Row {
            x: pays.nameWidth + 8
            y: 0
            Repeater {
                model: 5
                delegate: Text {
                    required property int index
                    width: pays.columnWidth
                    height: 44
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: index + 1
                    color: Theme.goldPrint
                    font.family: Theme.uiFamily
                    font.pixelSize: Theme.textDense
                    font.weight: Font.DemiBold
                }
            }
        }
        Column {
            x: 18
            y: 44
            Repeater {
                model: table.payRows
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    width: pays.width - 18
                    height: 44
                    Text {
                        width: pays.nameWidth - 18
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: row.modelData[0]
                        color: Theme.cream
                        font.family: Theme.uiFamily
                        font.pixelSize: Theme.textDense
                        elide: Text.ElideRight
                    }
                    Row {
                        x: pays.nameWidth - 10
                        Repeater {
                            model: 5
                            delegate: Text {
                                required property int index
                                width: pays.columnWidth
                                height: 44
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: (row.index === 0 && index === 4 ? pays.royalAtMax : row.modelData[1]) * (index + 1)
                                color: index + 1 === pays.credits ? Theme.gold : Theme.cream
                                font.family: Theme.moneyFamily
                                font.pixelSize: Theme.textDense
                                font.weight: index + 1 === pays.credits ? Font.Bold : Font.Normal
                            }
                        }
                    }
                }
            }
        }
    }

    // The credits and the bet.
    Panel {
        x: 20
        y: 682
        width: 610
        height: 206
        Text {
            x: 26
            y: 22
            text: "CREDITS"
            color: Theme.goldPrint
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.DemiBold
            font.letterSpacing: Theme.capsSpacing
        }
        Text {
            objectName: "credits"
            x: 26
            y: 58
            width: 560
            text: "0"
            color: Theme.cream
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textMoney
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            x: 26
            y: 144
            text: "BET"
            color: Theme.goldPrint
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.DemiBold
            font.letterSpacing: Theme.capsSpacing
        }
        Text {
            objectName: "bet"
            x: 120
            y: 138
            text: "1"
            color: Theme.cream
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textM
            font.weight: Font.DemiBold
        }
        // The round's win, counted up as its hands show.
        Item {
            objectName: "win"
            visible: false
            x: 330
            y: 138
            Text {
                y: 6
                text: "WIN"
                color: Theme.goldPrint
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
                font.weight: Font.DemiBold
                font.letterSpacing: Theme.capsSpacing
            }
            Text {
                objectName: "winAmount"
                x: 90
                text: "0"
                color: Theme.gold
                font.family: Theme.moneyFamily
                font.pixelSize: Theme.textM
                font.weight: Font.Bold
            }
        }
    }
}
