// A titled panel whose rows scroll by dragging, with a thin bar that shows where the view is.
// The engine treats the named Flickable as its scroll view and puts rows into "content".
import QtQuick
import Baize

Panel {
    id: list
    default property alias rows: column.data
    property alias spacing: column.spacing
    readonly property alias flickable: scroll

    width: 640
    height: 600

    Flickable {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent
        anchors.rightMargin: 14
        clip: true
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        pixelAligned: true

        Column {
            id: column
            objectName: "content"
            width: scroll.width
        }
    }

    ScrollIndicator {
        view: scroll
        x: list.width - list.padding - width - 2
    }
}
