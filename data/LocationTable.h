// The sample location table: four places (city, state or region, country)
// built in memory, and the titles of its three columns. Column indexes are
// 0 "City", 1 "State", 2 "Country"; the list control uses the same ones.
#pragma once

#include <string>
#include <vector>

class CLocationRecord {
 public:
  CLocationRecord(std::string city, std::string state, std::string country);

  // The record's text in `column`, or the column's title when `title` is
  // true; the shared empty text for a column that does not exist.
  const std::string& GetColumnText(int column, bool title) const;

  // The title of `column`, or the shared empty text.
  static const std::string& GetColumnTitle(int column);

 private:
  std::string m_City;
  std::string m_State;
  std::string m_Country;
};

class CLocationTable {
 public:
  CLocationTable();  // filled with the sample records

  // Empties the table, then adds the sample records in their order.
  void Populate();

  unsigned GetRecordCount() const;
  // The text of record `row` in `column`; "Out of Bound" past the last row.
  const std::string& GetCellText(unsigned row, int column) const;
  const std::string& GetColumnTitle(int column) const;

 private:
  std::vector<CLocationRecord> m_Records;
};
