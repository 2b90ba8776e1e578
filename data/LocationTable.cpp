// The sample location table. The shared texts are constants that live until
// the process ends, so references to them can be handed out freely.
#include "LocationTable.h"

#include <utility>

namespace {

// Made on the first call, so it is ready even while other static objects are being constructed.
const std::string& EmptyText() {
  static const std::string text;
  return text;
}

const std::string& OutOfBoundText() {
  static const std::string text = "Out of Bound";
  return text;
}

}  // namespace

// Taken by value and moved, so the text of a temporary is not copied.
CLocationRecord::CLocationRecord(std::string city, std::string state, std::string country)
    : m_City(std::move(city)), m_State(std::move(state)), m_Country(std::move(country)) {}

const std::string& CLocationRecord::GetColumnTitle(int column) {
  static const std::string city = "City";
  static const std::string state = "State";
  static const std::string country = "Country";
  switch (column) {
    case 0:
      return city;
    case 1:
      return state;
    case 2:
      return country;
    default:
      return EmptyText();
  }
}

const std::string& CLocationRecord::GetColumnText(int column, bool title) const {
  // The flag wins over the record's contents: (0, true) gives "City" for every record.
  if (title) return GetColumnTitle(column);
  switch (column) {
    case 0:
      return m_City;
    case 1:
      return m_State;
    case 2:
      return m_Country;
    default:
      return EmptyText();
  }
}

CLocationTable::CLocationTable() { Populate(); }

void CLocationTable::Populate() {
  // Without this, a second call would leave eight records instead of four. It also ends the life
  // of cell texts handed out by reference earlier.
  m_Records.clear();
  m_Records.emplace_back("Copenhagen", "Sjaelland", "Denmark");
  m_Records.emplace_back("Aarhus", "Jutland", "Denmark");
  m_Records.emplace_back("Odense", "Fyn", "Denmark");
  m_Records.emplace_back("Malmoe", "Skaane", "Sweeden");
}

unsigned CLocationTable::GetRecordCount() const { return static_cast<unsigned>(m_Records.size()); }

const std::string& CLocationTable::GetCellText(unsigned row, int column) const {
  // Tested before indexing, which has no bounds check of its own. Rows 0 to 3 exist; a negative
  // index converted to unsigned becomes huge and ends here too. In a valid row, an unknown column
  // gives the empty text instead.
  if (row >= m_Records.size()) return OutOfBoundText();
  return m_Records[row].GetColumnText(column, false);
}

const std::string& CLocationTable::GetColumnTitle(int column) const { return CLocationRecord::GetColumnTitle(column); }
