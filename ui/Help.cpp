#include "ui/Help.h"

#include "ui/Language.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>


THelpForm::THelpForm(const QString& programDir, QWidget* parent) : QDialog(parent), Home(parent)
{
    setWindowTitle(tr("Quinrol Help"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* back = new QPushButton(tr("&Back"), this);
    auto* close = new QPushButton(tr("&Close"), this);
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    Browser = new QTextBrowser(this);
    Browser->setAccessibleName(tr("Help page"));
    Browser->setOpenExternalLinks(false);
    // The pages are printed-paper documents with colours of their own: they keep their
    // white paper and dark ink also on a dark desktop, where the window's colours
    // would put dark text on a dark ground.
    QPalette paper = Browser->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Text, Qt::black);
        paper.setColor(group, QPalette::Link, QColor(0, 0, 238));
        paper.setColor(group, QPalette::LinkVisited, QColor(85, 26, 139));
    }
    Browser->setPalette(paper);
    layout->addWidget(Browser);
    connect(contents, &QPushButton::clicked, this, [this] { ShowContext(1); });
    connect(back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    HelpDir = programDir + QStringLiteral("help/");
    LoadContexts();
    // The pages in the program's language, where they are: help/de/, help/fr/. A page
    // missing there is shown in English.
    const QString language = ProgramLanguage();
    if (language != QLatin1String("en"))
        LanguageDir = HelpDir + language + QLatin1Char('/');
}

void THelpForm::LoadContexts()
{
    QFile file(HelpDir + QStringLiteral("contexts.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || eq < 1)
            continue;
        bool ok = false;
        const int context = line.left(eq).trimmed().toInt(&ok);
        if (ok)
            Pages.insert(context, line.mid(eq + 1).trimmed());
    }
}

QString THelpForm::PageOf(int context) const
{
    return Pages.value(context, Pages.value(1, QStringLiteral("index.html")));
}

void THelpForm::ShowContext(int context)
{
    QString path = LanguageDir + PageOf(context);
    if (LanguageDir.isEmpty() || !QFile::exists(path))
        path = HelpDir + PageOf(context);
    if (QFile::exists(path))
        Browser->setSource(QUrl::fromLocalFile(path));
    else
        Browser->setHtml(tr("<p>The help pages were not found in %1.</p>").arg(HelpDir.toHtmlEscaped()));
    // A modal dialog blocks every window but its own children: the help opened from
    // inside one becomes its child, so it can be read and scrolled there.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal && modal != this ? modal : Home.data();
    if (owner && parentWidget() != owner) {
        const QRect where = geometry();
        setParent(owner, windowFlags());
        setGeometry(where);
    }
    show();
    raise();
    activateWindow();
}
