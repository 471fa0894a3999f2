#include "dialogs/DialogControls.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "dialogs/DialogUnits.h"
#include "drawing/ImageConversion.h"
#include "resources/DialogTemplate.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/MnemonicText.h"

namespace korvan::dialogs {

namespace {

constexpr char kControlIdProperty[] = "korvan.dlgCtrlId";
// Set on a static text whose "&" marks a mnemonic rather than standing for itself.
constexpr char kMnemonicProperty[] = "korvan.mnemonic";

// The platform's standard icon size, which an icon control takes whatever its template says.
constexpr QSize kIconSize(32, 32);

std::uint16_t ClassOrdinal(const resources::DialogItemTemplate& item)
{
    const auto* ordinal = std::get_if<std::uint16_t>(&item.windowClass);
    return ordinal != nullptr ? *ordinal : 0;
}

QString TextOf(const resources::DialogItemTemplate& item)
{
    const auto* text = std::get_if<std::string>(&item.title);
    return text != nullptr ? QString::fromStdString(*text) : QString();
}

bool HasStyle(const resources::DialogItemTemplate& item, std::uint32_t style)
{
    return (item.style & style) == style;
}

// Tab stops take the focus from Tab and clicks alike; other focusable controls from clicks only.
Qt::FocusPolicy FocusPolicyOf(const resources::DialogItemTemplate& item)
{
    return HasStyle(item, WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

QWidget* CreatePushButton(const resources::DialogItemTemplate& item, QWidget* dialog, const ButtonHandler& onButton)
{
    auto* button = new QPushButton(TextOf(item), dialog);
    // The focused push button is the one Enter presses; the template's default one otherwise.
    button->setAutoDefault(true);
    button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    button->setFocusPolicy(FocusPolicyOf(item));
    const int nID = item.id;
    QObject::connect(button, &QPushButton::clicked, button, [onButton, nID] { onButton(nID); });
    return button;
}

QWidget* CreateButton(const resources::DialogItemTemplate& item, QWidget* dialog, const ButtonHandler& onButton)
{
    switch (item.style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return CreatePushButton(item, dialog, onButton);
    default:
        return nullptr;
    }
}

QWidget* CreateEdit(const resources::DialogItemTemplate& item, QWidget* dialog)
{
    // A single-line box scrolls its text sideways, which is all ES_AUTOHSCROLL asks.
    auto* edit = new QLineEdit(TextOf(item), dialog);
    edit->setFrame(HasStyle(item, WS_BORDER));
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setFocusPolicy(FocusPolicyOf(item));
    return edit;
}

QWidget* CreateText(const resources::DialogItemTemplate& item, QWidget* dialog)
{
    auto* label = new QLabel(TextOf(item), dialog);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    const bool hasMnemonic = !HasStyle(item, SS_NOPREFIX) && label->text().contains(u'&');
    label->setProperty(kMnemonicProperty, hasMnemonic);
    return label;
}

bool IsIcon(const resources::DialogItemTemplate& item)
{
    return ClassOrdinal(item) == resources::ControlClass::Static && (item.style & SS_TYPEMASK) == SS_ICON;
}

// The desktop's face runs wider than the platform's on some texts. A static
// text of one line then grows to the right rather than wrap or lose its end; a
// control made after it still draws over it, so it is never worse than cut.
void FitOneLineText(QWidget* control)
{
    auto* label = qobject_cast<QLabel*>(control);
    if (label == nullptr || label->text().isEmpty())
        return;
    const QFontMetricsF metrics(label->font());
    if (label->height() >= 2 * metrics.lineSpacing())
        return;
    label->setWordWrap(false);
    const int needed = static_cast<int>(std::ceil(metrics.horizontalAdvance(label->text())));
    if (needed > label->width())
        label->resize(needed, label->height());
}

QPixmap IconPixmap(const resources::DialogItemTemplate& item)
{
    const auto* nIDIcon = std::get_if<std::uint16_t>(&item.title);
    if (nIDIcon == nullptr)
        return {};
    const auto images = resources::ApplicationResources().LoadIcon(*nIDIcon);
    if (!images || images->empty())
        return {};
    const auto standard = std::find_if(images->begin(), images->end(), [](const resources::IconImage& icon) {
        return icon.image.width == kIconSize.width() && icon.image.height == kIconSize.height();
    });
    const resources::IconImage& chosen = standard != images->end() ? *standard : images->front();
    return QPixmap::fromImage(drawing::ToQImage(chosen).scaled(kIconSize));
}

QWidget* CreateIcon(const resources::DialogItemTemplate& item, QWidget* dialog)
{
    auto* label = new QLabel(dialog);
    label->setPixmap(IconPixmap(item));
    return label;
}

QWidget* CreateStatic(const resources::DialogItemTemplate& item, QWidget* dialog)
{
    switch (item.style & SS_TYPEMASK) {
    case SS_LEFT:
        return CreateText(item, dialog);
    case SS_ICON:
        return CreateIcon(item, dialog);
    default:
        return nullptr;
    }
}

QWidget* CreateOfClass(const resources::DialogItemTemplate& item, QWidget* dialog, const ButtonHandler& onButton)
{
    switch (ClassOrdinal(item)) {
    case resources::ControlClass::Button:
        return CreateButton(item, dialog, onButton);
    case resources::ControlClass::Edit:
        return CreateEdit(item, dialog);
    case resources::ControlClass::Static:
        return CreateStatic(item, dialog);
    default:
        return nullptr;
    }
}

bool IsTabStop(const QWidget* control)
{
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

// The words a static text shows, its mnemonic marks taken out.
QString ShownText(const QLabel& label)
{
    return label.property(kMnemonicProperty).toBool() ? windows::WithoutMnemonicMarks(label.text()) : label.text();
}

} // namespace

QWidget* CreateControl(const resources::DialogItemTemplate& item, QWidget* dialog, DialogBaseUnits units,
                       const ButtonHandler& onButton)
{
    QWidget* control = CreateOfClass(item, dialog, onButton);
    if (control == nullptr)
        return nullptr;
    control->setProperty(kControlIdProperty, static_cast<int>(item.id));
    const QRect place = MapDialogRect(units, item.x, item.y, item.cx, item.cy);
    if (IsIcon(item)) {
        control->setGeometry(QRect(place.topLeft(), kIconSize));
    } else {
        control->setGeometry(place);
        FitOneLineText(control);
    }
    control->setEnabled(!HasStyle(item, WS_DISABLED));
    if (!HasStyle(item, WS_VISIBLE))
        control->hide();
    return control;
}

bool HasControlId(const QWidget* widget, int nID)
{
    const QVariant id = widget->property(kControlIdProperty);
    // Ids are 16 bits in a template: -1, the id of no interest, is stored as 65535.
    return id.isValid() && id.toInt() == static_cast<std::uint16_t>(nID);
}

void LinkMnemonics(std::span<QWidget* const> controls)
{
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        auto* label = qobject_cast<QLabel*>(*it);
        if (label == nullptr || !label->property(kMnemonicProperty).toBool())
            continue;
        const auto target = std::find_if(it + 1, controls.end(), IsTabStop);
        if (target != controls.end()) {
            label->setBuddy(*target);
        } else {
            label->setText(windows::WithoutMnemonicMarks(label->text()));
            label->setProperty(kMnemonicProperty, false);
        }
    }
}

void NameEditsByLabels(std::span<QWidget* const> controls)
{
    std::deque<const QLabel*> unpaired;
    bool afterLabel = false;
    for (QWidget* control : controls) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label != nullptr && !label->text().isEmpty()) {
            // A run of labels starts afresh: older ones had their chance.
            if (!afterLabel)
                unpaired.clear();
            unpaired.push_back(label);
            afterLabel = true;
            continue;
        }
        afterLabel = false;
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (edit == nullptr || unpaired.empty())
            continue;
        edit->setAccessibleName(ShownText(*unpaired.front()));
        unpaired.pop_front();
    }
}

} // namespace korvan::dialogs
