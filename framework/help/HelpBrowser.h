#pragma once

#include <QTextBrowser>

namespace korvan::help {

struct HelpFile;

// The help window's text view. Its pages are rendered from the help file when
// their "help:" address is opened, so links, Back and Forward need nothing else.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent);

    void SetHelpFile(const HelpFile* file) { m_file = file; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    const HelpFile* m_file = nullptr;
};

} // namespace korvan::help
