/*
 * Shows the program's error and confirmation boxes, each holding its caller until it is closed.
 */
#include "ui/Guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

void ShowErrorBox(const QString& message, QWidget* owner)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quinrol"), message + QLatin1Char('.'),
                    QMessageBox::Ok, owner ? owner : QApplication::activeWindow());
    // Plain text keeps Qt from reading a message with angle brackets, such as a player's name
    // might bring, as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int ConfirmBox(QWidget* parent, const QString& question, bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Guard", "Confirm"), question, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Escape gives the answer that changes least: Cancel where offered, otherwise No.
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    const int answer = box.exec();
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return withCancel ? QMessageBox::Cancel : QMessageBox::No;
    return answer;
}
