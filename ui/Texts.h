#pragma once
#include <exception>

#include <QString>

#include "core/Message.h"

// The one place where what the lower layers have to say (a Message) becomes words in the
// player's language.
QString TextOf(const Message& message);
// The label of row sheetRow (0..19) of a score sheet, "Aces" to "Grand Total".
QString RowLabelText(int sheetRow);
// What an error says: a QuinrolError's message in words, any other error's own text.
QString ErrorText(const std::exception& error);

// A figure with a fixed number of decimals in the player's locale, without a thousands
// separator ("254.49" in English, "254,49" in German).
QString DecimalText(double value, int decimals);
// A share in percent with its decimals, in the player's locale ("84.8%", "84,8 %").
QString PercentText(double percent, int decimals);
// A figure given as C-locale text ("0.18"), in the player's locale with as many decimals;
// empty for an empty text.
QString DecimalText(const std::string& cText);
