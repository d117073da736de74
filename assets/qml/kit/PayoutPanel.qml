// A pay table that slides open over the felt and closed under the top bar, leaving its tab.
// The engine puts one PayTable per section into "content", which scrolls by drag past `maxHeight`.
// Named parts: scroll (with content), openButton, closeButton. A row newly lit comes into view by
// the least scroll that shows it whole; every row dark again, the view goes back to the top.
import QtQuick
import Baize

Item {
    id: payout
    property int maxHeight: 560
    property string openText: "Show pays"
    property string closeText: "Hide pays"

    // One tab, drawn under the tables, with a full tap target.
    component Tab: Item {
        id: tab
        signal tapped()
        property alias text: caption.text
        width: 300
        height: Theme.tap
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: caption.implicitWidth + 2 * Theme.gapM
            height: 64
            radius: Theme.radiusS
            color: Theme.pillFill
            border.width: 2
            border.color: Theme.hairline
            scale: area.pressed ? 0.96 : 1
            Text {
                id: caption
                textFormat: Text.PlainText
                anchors.centerIn: parent
                color: Theme.gold
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
                font.weight: Font.DemiBold
            }
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: tab.tapped() }
    }

    width: 460
    // The whole height, not the snapped view's, so that each table's open and closed places hold.
    height: Math.min(maxHeight, content.height) + Theme.gapS + Theme.tap

    // Each section's lights as last seen, to tell which row has just lit.
    property var seenLights: []
    property var watched: []

    // A section is a PayTable, or the engine's frame holding one.
    function tableOf(item) {
        if (item.lights !== undefined) return item
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].lights !== undefined) return item.children[i]
        }
        return null
    }
    function watchSections() {
        for (let i = 0; i < content.children.length; ++i) {
            const table = tableOf(content.children[i])
            if (table === null || watched.indexOf(table) >= 0) continue
            watched.push(table)
            table.lightsChanged.connect(() => Qt.callLater(payout.revealLit))
        }
    }
    function revealLit() {
        let target = null
        let top = 0
        let anyLit = false
        for (let i = 0; i < content.children.length; ++i) {
            const frame = content.children[i]
            const table = tableOf(frame)
            if (table === null) continue
            const now = table.lights
            const was = seenLights[i] || ""
            for (let row = 0; row < now.length; ++row) {
                const lit = now[row] === "w" || now[row] === "l"
                anyLit = anyLit || lit
                if (lit && now[row] !== (was[row] || "-")) {
                    target = table
                    top = frame.y + (table === frame ? 0 : table.y) + table.contentTop + row * table.rowHeight
                }
            }
            seenLights[i] = now
        }
        if (!anyLit) {
            scroll.contentY = 0
        } else if (target !== null) {
            const bottom = top + target.rowHeight
            if (top < scroll.contentY) scroll.contentY = top
            else if (bottom > scroll.contentY + scroll.height) scroll.contentY = bottom - scroll.height
        }
    }

    // Where the view stops when the pays run past maxHeight: under the last row that fits whole,
    // so that no row or section title shows cut in half.
    function wholeRowsHeight() {
        let best = 0
        for (let i = 0; i < content.children.length; ++i) {
            const frame = content.children[i]
            const table = tableOf(frame)
            if (table === null) continue
            const at = frame.y + (table === frame ? 0 : table.y)
            const bottoms = [at + table.height]
            for (let row = 1; row <= table.entries.length; ++row)
                bottoms.push(at + table.contentTop + row * table.rowHeight)
            for (const bottom of bottoms) {
                if (bottom <= payout.maxHeight && bottom > best) best = bottom
            }
        }
        return best > 0 ? best : payout.maxHeight
    }

    Flickable {
        id: scroll
        objectName: "scroll"
        width: parent.width
        height: content.height <= payout.maxHeight ? content.height : payout.wholeRowsHeight()
        clip: true
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        Column {
            id: content
            objectName: "content"
            width: parent.width
            spacing: Theme.gapS
            onChildrenChanged: payout.watchSections()
        }
    }
    // Says that more pays lie past the edge, and where the view stands.
    ScrollIndicator { view: scroll; x: scroll.width - width - 4 }
    Tab {
        objectName: "openButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: payout.openText
    }
    Tab {
        objectName: "closeButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: payout.closeText
    }
}
