/*
 * Renders the pages the text view asks for: addresses with the "help" scheme are made from the
 * help file, all others go to QTextBrowser.
 */
#include "help/HelpBrowser.h"

#include "help/HelpFile.h"
#include "help/HelpRender.h"

namespace korvan::help {

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(false);
    document()->setDefaultStyleSheet(QString::fromStdString(PageStyleSheet()));
    document()->setDocumentMargin(22);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // Until a file is set, "help:" addresses take the base class's path too.
    if (m_file == nullptr || name.scheme() != QLatin1String("help"))
        return QTextBrowser::loadResource(type, name);
    return QString::fromStdString(RenderPage(*m_file, name.toString().toStdString()));
}

} // namespace korvan::help
