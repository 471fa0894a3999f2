/*
 * Lays out the help window, a topic tree beside a text browser, and keeps the two in step.
 * Navigation meets in the browser's source address: buttons, tree selection and context requests
 * set it, and the tree then marks the entry with that address. Tree signals are blocked while code
 * changes the selection, so that marking a page does not open it again. The window also moves
 * between parents to stay usable above modal dialogs, and a help file must be set before a topic
 * is asked for.
 */
#include "help/HelpWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "help/HelpBrowser.h"
#include "help/HelpRender.h"
#include "windows/AccessibleWindows.h"

namespace korvan::help {

namespace {

constexpr int kUrlRole = Qt::UserRole;

QToolButton* Button(const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// The address stored with the item is what the selection handler opens and what MarkCurrentPage
// compares with the browser's source.
QTreeWidgetItem* Item(const QString& text, const std::string& url)
{
    auto* item = new QTreeWidgetItem({text});
    item->setData(0, kUrlRole, QString::fromStdString(url));
    item->setToolTip(0, text);
    return item;
}

// Enabled but not selectable, and without an address, so a section heading opens nothing.
QTreeWidgetItem* SectionItem(const std::string& title)
{
    auto* item = new QTreeWidgetItem({QString::fromStdString(title)});
    item->setFlags(Qt::ItemIsEnabled);
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    return item;
}

// The size the window asks for where the screen has room for it.
constexpr QSize kWantedSize(960, 680);

} // namespace

HelpWindow::HelpWindow()
{
    setObjectName("HelpWindow");
    // Help never keeps the application running once its own windows are gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    windows::ShowAsWindowToScreenReaders(*this);

    m_back = Button(tr("Back"), this);
    m_forward = Button(tr("Forward"), this);
    QToolButton* contents = Button(tr("Contents"), this);
    m_topics = new QTreeWidget(this);
    m_topics->setHeaderHidden(true);
    m_topics->setIndentation(14);
    m_topics->setRootIsDecorated(false);
    m_topics->setStyleSheet("QTreeWidget::item { padding: 1px 4px; }");
    m_browser = new HelpBrowser(this);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 4, 6, 0);
    buttons->addWidget(contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_topics);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 680});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(buttons);
    layout->addWidget(splitter);

    // Nothing has been visited yet; the browser's availability signals switch the buttons from
    // here on.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QToolButton::clicked, this, &HelpWindow::ShowTopicList);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    // Covers links, Back and Forward, which change the page without passing through Open.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::MarkCurrentPage);
    connect(m_topics, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr && item->data(0, kUrlRole).isValid())
            Open(item->data(0, kUrlRole).toString().toStdString());
    });

    resize(kWantedSize);
}

// Moves and resizes the window only on first placement or when its frame no longer lies wholly on
// the given screen. With 1000 by 700 available, the wanted 960 by 680 is cut to 900 by 630 and
// centred. A later call starts from the current size, so the user's resizing is kept where it
// fits.
void HelpWindow::FitScreen(const QScreen* screen)
{
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    if (m_bPlaced && available.contains(frameGeometry()))
        return;
    // The window manager's frame is not known before the window is first
    // shown: a tenth of the screen is left for it.
    QRect place(QPoint(), (m_bPlaced ? size() : kWantedSize).boundedTo(available.size() * 9 / 10));
    place.moveCenter(available.center());
    resize(place.size());
    move(place.topLeft());
    m_bPlaced = true;
}

// The browser holds a pointer to m_file, whose address stays the same while its content is
// replaced. The page on show is not rendered again here; the caller follows with ShowTopicList or
// ShowContext.
void HelpWindow::SetHelpFile(HelpFile file)
{
    m_file = std::move(file);
    m_browser->SetHelpFile(&m_file);
    setWindowTitle(QString::fromStdString(m_file.title.empty() ? "Help" : m_file.title));
    FillTopicTree();
}

void HelpWindow::ShowTopicList()
{
    Open(std::string(kTopicListUrl));
}

void HelpWindow::ShowContext(unsigned long context)
{
    const HelpTopic* topic = m_file.TopicForContext(context);
    Open(topic != nullptr ? TopicUrl(topic->id) : UnmappedUrl(context));
}

// Derived from the browser's address rather than stored: "help:topic/main-window" gives the topic
// id "main-window". An address with neither prefix leaves the page kind at its default.
HelpWindowState HelpWindow::State() const
{
    const std::string url = m_browser->source().toString().toStdString();
    HelpWindowState state;
    if (url.starts_with(kTopicUrlPrefix)) {
        state.page = HelpPage::Topic;
        state.topicId = url.substr(kTopicUrlPrefix.size());
    } else if (url.starts_with(kUnmappedUrlPrefix)) {
        state.page = HelpPage::NoTopic;
    }
    state.title = m_browser->documentTitle().toStdString();
    state.text = m_browser->toPlainText().toStdString();
    state.windowTitle = windowTitle().toStdString();
    return state;
}

// The event filter follows the parent: it is taken off the old one while parentWidget() still
// names it, then put on the new one.
void HelpWindow::StayAbove(QWidget* modal)
{
    if (modal == parentWidget())
        return;
    if (parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    Reparent(modal);
    if (modal != nullptr)
        modal->installEventFilter(this);
}

// Lets go of a dialog as it hides, since a child window would be deleted along with it. The event
// itself is passed on.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Hide)
        StayAbove(nullptr);
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::Open(const std::string& url)
{
    const QUrl address(QString::fromStdString(url));
    // The help file may have been replaced since this address was opened, so the same address is
    // rendered again.
    if (m_browser->source() == address)
        m_browser->reload();
    else
        m_browser->setSource(address);
    // The browser reports a new source only later, from the event loop.
    MarkCurrentPage();
}

void HelpWindow::FillTopicTree()
{
    // Clearing and filling the tree can change its current item, which would otherwise open a
    // page.
    const QSignalBlocker blocker(m_topics);
    m_topics->clear();
    m_topics->addTopLevelItem(Item(tr("Contents"), std::string(kTopicListUrl)));
    QTreeWidgetItem* section = nullptr;
    for (const HelpTopic& topic : m_file.topics) {
        if (topic.section.empty()) {
            m_topics->addTopLevelItem(Item(QString::fromStdString(topic.title), TopicUrl(topic.id)));
            section = nullptr;
            continue;
        }
        // Only neighbouring topics share a heading: sections A, A, B, A give three headings, and a
        // topic without a section also ends the run.
        if (section == nullptr || section->text(0).toStdString() != topic.section) {
            section = SectionItem(topic.section);
            m_topics->addTopLevelItem(section);
        }
        section->addChild(Item(QString::fromStdString(topic.title), TopicUrl(topic.id)));
    }
    m_topics->expandAll();
    MarkCurrentPage();
}

void HelpWindow::MarkCurrentPage()
{
    const QSignalBlocker blocker(m_topics);
    const QString url = m_browser->source().toString();
    for (QTreeWidgetItemIterator it(m_topics); *it != nullptr; ++it) {
        if ((*it)->data(0, kUrlRole).toString() == url) {
            m_topics->setCurrentItem(*it);
            m_topics->scrollToItem(*it);
            return;
        }
    }
    // No entry has this address, as with an unmapped context number, so no topic stays marked.
    m_topics->setCurrentItem(nullptr);
}

// Qt hides a widget when its parent changes, and its position may be lost, so both are saved and
// restored. The Qt::Window flag keeps it a window of its own instead of a part of the dialog's
// surface.
void HelpWindow::Reparent(QWidget* parent)
{
    const QRect frame = geometry();
    const bool visible = isVisible();
    setParent(parent, Qt::Window);
    setGeometry(frame);
    if (visible)
        show();
}

} // namespace korvan::help
