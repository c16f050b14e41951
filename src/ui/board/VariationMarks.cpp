#include "ui/board/VariationMarks.h"

#include "ui/board/AnalysisOverlay.h"

#include <QPainter>

namespace {

// Green, apart from the analysis's blue rings and the review's bands.
const QColor MarkColour(0, 120, 70);
constexpr int LetterPixels = 9;
constexpr int Letters = 26;

QString letterOf(int index)
{
    return index < Letters ? QString(QChar(u'A' + index)) : QString::number(index + 1);
}

} // namespace

std::vector<VariationMarks::Mark> VariationMarks::continuations(const gobang::MoveTree &tree,
                                                                gobang::MoveTree::NodeId shown)
{
    const std::vector<gobang::MoveTree::NodeId> &children = tree.children(shown);
    std::vector<Mark> marks;
    if (children.size() < 2)
        return marks;
    for (std::size_t i = 0; i < children.size(); ++i)
        marks.push_back({tree.move(children[i]).point, letterOf(static_cast<int>(i))});
    return marks;
}

std::vector<int> VariationMarks::movesWithAlternatives(const gobang::MoveTree &tree, gobang::MoveTree::NodeId shown)
{
    std::vector<int> numbers;
    for (gobang::MoveTree::NodeId node = shown; node != gobang::MoveTree::Root; node = tree.parent(node))
        if (tree.children(tree.parent(node)).size() > 1)
            numbers.insert(numbers.begin(), tree.depth(node));
    return numbers;
}

void VariationMarks::paint(QImage &image, const BoardGeometry &geometry, const std::vector<Mark> &marks)
{
    if (marks.empty())
        return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal scale = geometry.scale();
    p.setFont(overlayFont(LetterPixels, scale));
    for (const Mark &mark : marks) {
        const QRectF stone = QRectF(geometry.stone(mark.point)).adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale);
        p.setPen(QPen(MarkColour, 1.5 * scale, Qt::DashLine));
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawEllipse(stone);
        p.setPen(MarkColour);
        p.drawText(stone, Qt::AlignCenter, mark.letter);
    }
}
