/*
 * Has Qt's accessibility layer describe two kinds of widget differently from its defaults. Each
 * exported function makes sure that one factory is installed and marks its widget with a dynamic
 * property. When Qt later asks the factory for an interface, the widget's class and its mark
 * decide whether it answers: a marked plain widget gets the window role, a marked area an
 * interface that works out its children anew on each query.
 */
#include "windows/AccessibleWindows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace korvan::windows {

namespace {

constexpr char kWindowProperty[] = "korvanAccessibleWindow";
constexpr char kScrollBarsProperty[] = "korvanAccessibleScrollBars";

// The document windows in the order the area made them, then the holders of
// the scroll bars that are shown, as Qt reads any other scrolled area.
class MdiAreaAccessible : public QAccessibleWidget {
public:
    explicit MdiAreaAccessible(QMdiArea* area) : QAccessibleWidget(area, QAccessible::LayeredPane) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QWidgetList children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QWidgetList Children() const
    {
        auto* area = static_cast<QMdiArea*>(widget());
        QWidgetList children;
        for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder))
            children << window;
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            // What is listed is the bar's parent, so a bar that sits directly in the area is left
            // out: the area would otherwise become its own child.
            if (bar != nullptr && bar->isVisible() && bar->parentWidget() != area)
                children << bar->parentWidget();
        }
        return children;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Qt tries an object's class name and then those of its base classes, so a marked subclass
    // arrives here as QWidget too, unless a factory has answered for a nearer class.
    if (className == u"QWidget" && widget->property(kWindowProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == u"QMdiArea" && widget->property(kScrollBarsProperty).toBool())
        return new MdiAreaAccessible(static_cast<QMdiArea*>(widget));
    // Null leaves the widget to the other factories, Qt's own among them.
    return nullptr;
}

void InstallFactory()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

} // namespace

void ShowAsWindowToScreenReaders(QWidget& window)
{
    InstallFactory();
    window.setProperty(kWindowProperty, true);
}

void ShowScrollBarsToScreenReaders(QMdiArea& area)
{
    InstallFactory();
    area.setProperty(kScrollBarsProperty, true);
}

} // namespace korvan::windows
