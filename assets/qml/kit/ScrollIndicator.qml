// The thin bar beside a list that scrolls: where the view stands and how much of the list it
// shows, only when there is more than fits. Set `view` and the bar's x.
import QtQuick
import Baize

Rectangle {
    property Flickable view: null
    readonly property real shown: view ? view.visibleArea.heightRatio : 1

    visible: view !== null && view.visible && view.contentHeight > view.height + 1
    y: view ? view.y + Math.max(0, Math.min(1 - shown, view.visibleArea.yPosition)) * view.height : 0
    width: 6
    height: Math.max(40, view ? shown * view.height : 0)
    radius: 3
    color: Qt.rgba(0.957, 0.937, 0.886, view && view.moving ? 0.55 : 0.3)
    Behavior on color { ColorAnimation { duration: Theme.highlightFade } }
}
