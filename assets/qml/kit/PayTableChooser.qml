// The pays of the chosen one of several tables, under the segments (PayTableChoice) that choose it.
import QtQuick
import Baize

Column {
    id: chooser
    property string title: ""
    property list<Item> choices
    readonly property var chosen: {
        for (let i = 0; i < choices.length; ++i)
            if (choices[i].highlighted) return choices[i]
        return null
    }
    // Wide enough for five segments of a full tap target.
    width: 5 * Theme.tap + 4 * Theme.gapXS
    spacing: Theme.gapS
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapXS
        children: chooser.choices
    }
    PayTable {
        width: parent.width
        rowHeight: 46
        title: chooser.title + (chooser.chosen ? "  ·  table " + chooser.chosen.title : "")
        rows: chooser.chosen ? chooser.chosen.rows : ""
    }
}
