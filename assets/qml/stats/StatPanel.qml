// The collection's statistics and rules panel. Named parts: mask, panel, title, cheat (the
// title's hidden tap), statTabs (Stats | Rules), statClose, strip (the games, scrolling sideways; the
// engine adds GameToggle items to its content), statView with rowScroll (rows go in its
// content) and visual (the all-games charts), ruleView with ruleScroll and ruleText, and the
// side column's playNow, learnToPlay, contactPanel (statRate, statContact).
import QtQuick
import Baize
import kit

Item {
    id: root
    property string title: ""

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        objectName: "mask"
        x: -Theme.bleed
        y: -Theme.bleed
        width: root.width + 2 * Theme.bleed
        height: root.height + 2 * Theme.bleed
        color: Theme.maskFill
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -Theme.bleed
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        objectName: "panel"
        x: 60
        y: 20
        width: root.width - 2 * x
        height: root.height - 2 * y
        radius: Theme.radiusL
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline

        Text {
            id: heading
            textFormat: Text.PlainText
            x: Theme.gapXL
            y: 34
            width: 760
            elide: Text.ElideRight
            text: root.title
            color: Theme.gold
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textXL
            font.weight: Font.Bold
        }
        Item {
            // Eight taps here force the ads and the rate prompt on, for the makers' checks.
            objectName: "cheat"
            signal tapped()
            x: heading.x
            width: heading.width
            height: Theme.tap
            MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
        }
        Tabs {
            objectName: "statTabs"
            x: parent.width - width - 170
            y: 20
            width: 520
            labels: "Stats|Rules"
        }
        IconButton {
            objectName: "statClose"
            anchors.right: parent.right
            anchors.rightMargin: 22
            y: 20
            icon: "x"
            glyph: "\u2715"
        }

        Flickable {
            objectName: "strip"
            x: Theme.gapXL
            y: 146
            width: parent.width - 2 * x
            height: Theme.tap
            clip: true
            contentWidth: strip.width
            contentHeight: height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalFlick
            Row {
                id: strip
                objectName: "content"
                spacing: 4
            }
        }
        Rectangle {
            x: Theme.gapXL
            y: 272
            width: parent.width - 2 * x
            height: 1
            color: Theme.hairline
        }

        Item {
            objectName: "statView"
            x: Theme.gapXL
            y: 292
            width: 1320
            height: parent.height - y - Theme.gapL

            Flickable {
                id: rowScroll
                objectName: "rowScroll"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                Column {
                    id: rows
                    objectName: "content"
                    width: parent.width
                }
            }
            Flickable {
                id: visual
                objectName: "visual"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: charts.height
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                Column {
                    id: charts
                    objectName: "content"
                    width: parent.width
                    spacing: Theme.gapM
                    PieChart { objectName: "totalPie" }
                    PieChart { objectName: "winPie" }
                    PieChart { objectName: "losePie" }
                    BarChart { objectName: "bars" }
                }
            }
            ScrollIndicator { view: rowScroll; x: parent.width - width }
            ScrollIndicator { view: visual; x: parent.width - width }
        }

        Item {
            objectName: "ruleView"
            x: Theme.gapXL
            y: 292
            width: 1320
            height: parent.height - y - Theme.gapL
            Flickable {
                id: ruleScroll
                objectName: "ruleScroll"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: rule.height
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                Text {
                    id: rule
                    objectName: "ruleText"
                    textFormat: Text.PlainText
                    width: parent.width - Theme.gapM
                    wrapMode: Text.WordWrap
                    lineHeight: 1.25
                    color: Theme.cream
                    font.family: Theme.uiFamily
                    font.pixelSize: Theme.textS
                }
            }
            ScrollIndicator { view: ruleScroll; x: parent.width - width }
        }

        Column {
            x: parent.width - width - Theme.gapXL
            y: 300
            width: 340
            spacing: Theme.gapM
            ActionButton { objectName: "playNow"; width: parent.width; text: "Play now"; gold: true }
            ActionButton { objectName: "learnToPlay"; width: parent.width; text: "Learn to play"; fontSize: Theme.textM }
            Column {
                objectName: "contactPanel"
                width: parent.width
                spacing: Theme.gapM
                ActionButton { objectName: "statRate"; width: parent.width; text: "Rate us" }
                ActionButton { objectName: "statContact"; width: parent.width; text: "Contact us" }
            }
        }
    }
}
