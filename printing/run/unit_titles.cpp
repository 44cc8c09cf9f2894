/*
 * Turns a Focus or a grade number into the words shown for it, in the language in use. The
 * functions keep no state: each call looks its English text up through QCoreApplication::translate
 * in the context "Units", so a translator installed later changes the next result but not strings
 * already returned. Where no translation is found, the English text itself comes back. A unit's
 * title and its sentence form are separate entries, so each can be translated on its own.
 */
#include "printing/run/unit_titles.h"

#include <QCoreApplication>

namespace numoria {

// The literals are written out case by case because Qt's lupdate collects them from the source; a
// text assembled at run time would not reach the translation files. The English text is also the
// lookup key, so rewording one here loses its translation until those files follow.
QString FocusTitle(Focus focus) {
  switch (focus) {
    case Focus::All: return QCoreApplication::translate("Units", "All fourteen kinds");
    // The minus is the sign U+2212, not the ASCII hyphen, and belongs to the lookup key like every
    // other character.
    case Focus::Decimals: return QCoreApplication::translate("Units", "Decimals: + and −");
    case Focus::FractionSums: return QCoreApplication::translate("Units", "Fractions: + and −");
    case Focus::FractionProducts: return QCoreApplication::translate("Units", "Fractions: ×");
    case Focus::FractionQuotients: return QCoreApplication::translate("Units", "Fractions: ÷");
    case Focus::WholeNumbers: return QCoreApplication::translate("Units", "Whole numbers");
    case Focus::AddTo10: return QCoreApplication::translate("Units", "Adding within 10");
    case Focus::SubtractTo10: return QCoreApplication::translate("Units", "Subtracting within 10");
    case Focus::AddCarry: return QCoreApplication::translate("Units", "Adding with carrying");
    case Focus::SubtractBorrow: return QCoreApplication::translate("Units", "Subtracting with borrowing");
    case Focus::TimesTables: return QCoreApplication::translate("Units", "Times tables");
    case Focus::DivideExact: return QCoreApplication::translate("Units", "Dividing by the tables");
    case Focus::DivideRemainder: return QCoreApplication::translate("Units", "Dividing with a remainder");
    case Focus::ColumnAdd2: return QCoreApplication::translate("Units", "Column adding, 2 digits");
    case Focus::ColumnSubtract2: return QCoreApplication::translate("Units", "Column subtracting, 2 digits");
    case Focus::ColumnAdd3: return QCoreApplication::translate("Units", "Column adding, 3 digits");
    case Focus::ColumnSubtract3: return QCoreApplication::translate("Units", "Column subtracting, 3 digits");
    case Focus::ColumnMultiply1: return QCoreApplication::translate("Units", "Column multiplying by 1 digit");
    case Focus::ColumnMultiply2: return QCoreApplication::translate("Units", "Column multiplying by 2 digits");
    case Focus::LongDivision1: return QCoreApplication::translate("Units", "Long division by 1 digit");
    case Focus::LongDivision2: return QCoreApplication::translate("Units", "Long division by 2 digits");
  }
  // With no default label, a compiler that warns about unhandled enumerators can point out a new
  // Focus missing above; at run time such a value gets a null QString.
  return {};
}

// English writes a unit in lower case, without the title's colon, inside a
// sentence; Japanese writes the title.
QString FocusInSentence(Focus focus) {
  // The third argument is Qt's disambiguation: it tells the translator where the words stand and
  // is part of the lookup key, so it has to match the translation file exactly.
  switch (focus) {
    case Focus::All: return {};
    case Focus::Decimals: return QCoreApplication::translate("Units", "decimals + and −", "after a set's number");
    case Focus::FractionSums: return QCoreApplication::translate("Units", "fractions + and −", "after a set's number");
    case Focus::FractionProducts: return QCoreApplication::translate("Units", "fractions ×", "after a set's number");
    case Focus::FractionQuotients: return QCoreApplication::translate("Units", "fractions ÷", "after a set's number");
    case Focus::WholeNumbers: return QCoreApplication::translate("Units", "whole numbers", "after a set's number");
    case Focus::AddTo10: return QCoreApplication::translate("Units", "adding within 10", "after a set's number");
    case Focus::SubtractTo10:
      return QCoreApplication::translate("Units", "subtracting within 10", "after a set's number");
    case Focus::AddCarry: return QCoreApplication::translate("Units", "adding with carrying", "after a set's number");
    case Focus::SubtractBorrow:
      return QCoreApplication::translate("Units", "subtracting with borrowing", "after a set's number");
    case Focus::TimesTables: return QCoreApplication::translate("Units", "times tables", "after a set's number");
    case Focus::DivideExact:
      return QCoreApplication::translate("Units", "dividing by the tables", "after a set's number");
    case Focus::DivideRemainder:
      return QCoreApplication::translate("Units", "dividing with a remainder", "after a set's number");
    case Focus::ColumnAdd2:
      return QCoreApplication::translate("Units", "column adding, 2 digits", "after a set's number");
    case Focus::ColumnSubtract2:
      return QCoreApplication::translate("Units", "column subtracting, 2 digits", "after a set's number");
    case Focus::ColumnAdd3:
      return QCoreApplication::translate("Units", "column adding, 3 digits", "after a set's number");
    case Focus::ColumnSubtract3:
      return QCoreApplication::translate("Units", "column subtracting, 3 digits", "after a set's number");
    case Focus::ColumnMultiply1:
      return QCoreApplication::translate("Units", "column multiplying by 1 digit", "after a set's number");
    case Focus::ColumnMultiply2:
      return QCoreApplication::translate("Units", "column multiplying by 2 digits", "after a set's number");
    case Focus::LongDivision1:
      return QCoreApplication::translate("Units", "long division by 1 digit", "after a set's number");
    case Focus::LongDivision2:
      return QCoreApplication::translate("Units", "long division by 2 digits", "after a set's number");
  }
  // A value that no case names ends here and gives the same result as Focus::All, so a caller
  // cannot tell the two apart.
  return {};
}

// The number goes in after the lookup, so one entry serves every grade and a translation can place
// %1 where its word order wants it. The grade is not checked against a range.
QString GradeHeading(int grade) { return QCoreApplication::translate("Units", "Grade %1").arg(grade); }

}  // namespace numoria
