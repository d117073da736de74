// The cloth under every table: a radial felt that also covers whatever of the window lies past
// the canvas. Over the canvas it shows misc/felt.png when the art has it; around it, and in its
// place while it is missing, the same gradient is painted once here, so the two meet unseen.
import QtQuick
import Baize

Item {
    id: felt
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // A family may dye its own cloth; it then sets `image` to its own felt or to "".
    property color centre: Theme.feltCentre
    property color mid: Theme.feltMid
    property color edge: Theme.feltEdge
    property string image: "misc/felt.png"
    // The light: its centre in canvas units, the radius at which the edge colour is reached,
    // and how much wider than tall it spreads (as the art's felt does).
    property point light: Qt.point(960, 500)
    property real reach: 1050
    property real stretch: 1.35
    property real midStop: 0.55
    // How far the cloth reaches past the canvas, so wider or taller windows show no gap.
    property real bleed: Theme.bleed

    readonly property bool imageReady: cloth.status === Image.Ready

    Rectangle {
        // Past the painted margin nothing but the edge colour is ever seen.
        x: -felt.bleed
        y: -felt.bleed
        width: felt.width + 2 * felt.bleed
        height: felt.height + 2 * felt.bleed
        color: felt.edge
    }

    Canvas {
        id: painted
        // Enough margin for 21:9 and 4:3 windows; beyond it the gradient has reached its edge.
        readonly property real margin: 420
        x: -margin
        y: -margin
        // Painted at half resolution and drawn twice as large: a soft gradient loses nothing
        // and the image takes a quarter of the memory.
        width: (felt.width + 2 * margin) / 2
        height: (felt.height + 2 * margin) / 2
        transformOrigin: Item.TopLeft
        scale: 2
        smooth: true
        renderStrategy: Canvas.Immediate

        onPaint: {
            const ctx = getContext("2d")
            const cx = (margin + felt.light.x) / 2, cy = (margin + felt.light.y) / 2
            ctx.save()
            ctx.translate(cx, cy)
            ctx.scale(felt.stretch, 1)
            const g = ctx.createRadialGradient(0, 0, 0, 0, 0, felt.reach / 2)
            g.addColorStop(0, felt.centre)
            g.addColorStop(felt.midStop, felt.mid)
            g.addColorStop(1, felt.edge)
            ctx.fillStyle = g
            ctx.fillRect(-cx / felt.stretch, -cy, width / felt.stretch, height)
            ctx.restore()
        }
        Connections {
            target: felt
            function onCentreChanged() { painted.requestPaint() }
            function onMidChanged() { painted.requestPaint() }
            function onEdgeChanged() { painted.requestPaint() }
            function onLightChanged() { painted.requestPaint() }
            function onReachChanged() { painted.requestPaint() }
            function onStretchChanged() { painted.requestPaint() }
        }
    }

    Image {
        id: cloth
        anchors.fill: parent
        source: felt.image === "" ? "" : Theme.asset(felt.image)
        fillMode: Image.Stretch
        smooth: true
        visible: felt.imageReady
    }
}
