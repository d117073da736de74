// The place a card will land: a faint outline printed on the cloth.
import QtQuick
import Baize

Rectangle {
    property bool highlighted: false
    width: Theme.cardWidth
    height: Theme.cardHeight
    radius: Theme.cardRadius
    color: Theme.shade
    border.width: highlighted ? 3 : 2
    border.color: highlighted ? Theme.gold : Theme.slotLine
}
