// The ATK interfaces of the nodes: extents, actions, texts, images,
// tables, table cells and selections, each answered from the model.
#include <cstring>

#include "atk/atk_objects.h"

namespace rt::access::atk {
namespace {

// -- AtkComponent

bool TopLevelOrigin(const NodeKey& key, int* x, int* y) {
  // The window a node lies in is its nearest ancestor of the window layer.
  NodeKey node = key;
  // The walk starts at the node itself, so a window or popup is its own origin. The limit of 64
  // levels makes a loop among the parents end in false instead of running forever.
  for (int depth = 0; depth < 64; ++depth) {
    NodeInfo info;
    if (!TheModel().Describe(node, &info)) return false;
    if (info.layer != Layer::Widget) {
      *x = info.extents.x;
      *y = info.extents.y;
      return true;
    }
    NodeKey parent;
    if (!TheModel().Parent(node, &parent)) return false;
    node = parent;
  }
  return false;
}

// The model's extents are taken as screen coordinates, and the other systems subtract an origin: a
// node at 130,90 in a window at 100,50 is at 30,40 for ATK_XY_WINDOW. Each output may be null,
// which ImagePosition relies on, and a defunct node leaves zeros.
void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords) {
  NodeKey key;
  NodeInfo info;
  if (x) *x = 0;
  if (y) *y = 0;
  if (width) *width = 0;
  if (height) *height = 0;
  if (!NodeOf(component, &key, &info)) return;
  int left = info.extents.x, top = info.extents.y;
  if (coords == ATK_XY_WINDOW) {
    int ox = 0, oy = 0;
    // When no origin is found the screen position is kept.
    if (TopLevelOrigin(key, &ox, &oy)) left -= ox, top -= oy;
  } else if (coords == ATK_XY_PARENT) {
    NodeKey parent;
    NodeInfo parentInfo;
    if (TheModel().Parent(key, &parent) && TheModel().Describe(parent, &parentInfo))
      left -= parentInfo.extents.x, top -= parentInfo.extents.y;
  }
  if (x) *x = left;
  if (y) *y = top;
  if (width) *width = info.extents.width;
  if (height) *height = info.extents.height;
}

AtkLayer GetLayer(AtkComponent* component) {
  NodeKey key;
  NodeInfo info;
  if (!NodeOf(component, &key, &info)) return ATK_LAYER_INVALID;
  switch (info.layer) {
    case Layer::Window: return ATK_LAYER_WINDOW;
    case Layer::Popup: return ATK_LAYER_POPUP;
    default: return ATK_LAYER_WIDGET;
  }
}

gboolean GrabFocus(AtkComponent* component) {
  NodeKey key;
  return NodeOf(component, &key) && TheModel().GrabFocus(key);
}

// -- AtkAction

std::vector<std::string> ActionsOf(gpointer object) {
  NodeKey key;
  NodeInfo info;
  // A defunct node has an empty list, so its count is 0 and ActionName finds each index out of
  // range.
  if (!NodeOf(object, &key, &info)) return {};
  return info.actions;
}

gint ActionCount(AtkAction* action) { return static_cast<gint>(ActionsOf(action).size()); }

// ATK hands out action names without a copy: interned strings live on.
const gchar* ActionName(AtkAction* action, gint i) {
  // The list is fetched anew on each call, so the index is checked against the present actions and
  // not against a count the client read earlier.
  std::vector<std::string> actions = ActionsOf(action);
  if (i < 0 || i >= static_cast<gint>(actions.size())) return nullptr;
  return g_intern_string(actions[static_cast<size_t>(i)].c_str());
}

gboolean DoAction(AtkAction* action, gint i) {
  NodeKey key;
  return NodeOf(action, &key) && TheModel().DoAction(key, i);
}

// -- AtkText (offsets count characters)

std::string TextOf(gpointer object) {
  NodeKey key;
  NodeInfo info;
  if (!NodeOf(object, &key, &info)) return {};
  return info.text;
}

// Cuts the characters from start up to but not including end into a new string the caller frees
// with g_free. A negative end means the end of the text. With "Save", 1 and -1 give "ave"; 6 and 9
// are both pulled back to 4 and give an empty string.
gchar* Slice(const std::string& text, gint start, gint end) {
  glong length = g_utf8_strlen(text.c_str(), -1);
  if (end < 0 || end > length) end = static_cast<gint>(length);
  // The clamping has to come before g_utf8_substring, which steps through the text by character
  // count and would run past its end.
  if (start < 0) start = 0;
  if (start > end) start = end;
  return g_utf8_substring(text.c_str(), start, end);
}

gchar* GetText(AtkText* text, gint start, gint end) { return Slice(TextOf(text), start, end); }

gint CharacterCount(AtkText* text) { return static_cast<gint>(g_utf8_strlen(TextOf(text).c_str(), -1)); }

gint CaretOffset(AtkText*) { return 0; }

gunichar CharacterAt(AtkText* text, gint offset) {
  std::string t = TextOf(text);
  // g_utf8_offset_to_pointer does not check bounds, so the offset is tested first; 0 stands for no
  // character.
  if (offset < 0 || offset >= g_utf8_strlen(t.c_str(), -1)) return 0;
  return g_utf8_get_char(g_utf8_offset_to_pointer(t.c_str(), offset));
}

// The texts are single lines: every unit larger than a character is the
// whole text.
gchar* StringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
  std::string t = TextOf(text);
  gint length = static_cast<gint>(g_utf8_strlen(t.c_str(), -1));
  // For "OK" at offset 1, the character granularity gives "K" with the bounds 1 and 2, while a
  // word or line gives "OK" with 0 and 2.
  if (granularity == ATK_TEXT_GRANULARITY_CHAR && offset >= 0 && offset < length) {
    *start = offset;
    *end = offset + 1;
  } else {
    *start = 0;
    *end = length;
  }
  return Slice(t, *start, *end);
}

// -- AtkImage

void ImagePosition(AtkImage* image, gint* x, gint* y, AtkCoordType coords) {
  GetExtents(ATK_COMPONENT(image), x, y, nullptr, nullptr, coords);
}

void ImageSize(AtkImage* image, gint* width, gint* height) {
  NodeKey key;
  NodeInfo info;
  *width = *height = -1;
  // A defunct image reports -1 by -1, ATK's way of saying that the size is not known.
  if (!NodeOf(image, &key, &info)) return;
  *width = info.extents.width;
  *height = info.extents.height;
}

const gchar* ImageDescription(AtkImage* image) {
  NodeKey key;
  NodeInfo info;
  if (!NodeOf(image, &key, &info)) return nullptr;
  // The node's name serves as the image's description and is interned for the same reason as the
  // action names.
  return g_intern_string(info.name.c_str());
}

// -- AtkTable (cell indexes run row by row)

bool Size(gpointer table, NodeKey* key, int* rows, int* columns) {
  // The key is filled first because the model's question needs it. False covers both a defunct
  // object and a node for which the model gives no table size; the callers turn it into 0 or -1.
  return NodeOf(table, key) && TheModel().TableSize(*key, rows, columns);
}

AtkObject* RefAt(AtkTable* table, gint row, gint column) {
  NodeKey key, cell;
  if (!NodeOf(table, &key) || !TheModel().TableCell(key, row, column, &cell)) return nullptr;
  AtkObject* object = ObjectFor(cell);
  // ATK's ref_at hands a reference to the caller, while the one behind ObjectFor belongs to the
  // object table. Without the extra reference the caller's unref would take the table's own.
  return object ? ATK_OBJECT(g_object_ref(object)) : nullptr;
}

gint RowCount(AtkTable* table) {
  NodeKey key;
  int rows = 0, columns = 0;
  return Size(table, &key, &rows, &columns) ? rows : 0;
}

gint ColumnCount(AtkTable* table) {
  NodeKey key;
  int rows = 0, columns = 0;
  return Size(table, &key, &rows, &columns) ? columns : 0;
}

gint IndexAt(AtkTable* table, gint row, gint column) {
  NodeKey key;
  int rows = 0, columns = 0;
  if (!Size(table, &key, &rows, &columns) || row < 0 || row >= rows || column < 0 || column >= columns) return -1;
  // With 3 columns, row 2 and column 1 give 2 * 3 + 1 = 7. RowAtIndex and ColumnAtIndex undo it: 7
  // / 3 = 2 and 7 % 3 = 1, so the three must change together.
  return row * columns + column;
}

gint RowAtIndex(AtkTable* table, gint index) {
  NodeKey key;
  int rows = 0, columns = 0;
  // A table without columns has no valid index, and leaving here keeps the division below from a
  // zero divisor.
  if (!Size(table, &key, &rows, &columns) || columns == 0 || index < 0 || index >= rows * columns) return -1;
  return index / columns;
}

gint ColumnAtIndex(AtkTable* table, gint index) {
  NodeKey key;
  int rows = 0, columns = 0;
  if (!Size(table, &key, &rows, &columns) || columns == 0 || index < 0 || index >= rows * columns) return -1;
  return index % columns;
}

AtkObject* ColumnHeader(AtkTable* table, gint column) {
  NodeKey key, header;
  if (!NodeOf(table, &key) || !TheModel().TableColumnHeader(key, column, &header)) return nullptr;
  // Unlike RefAt this adds no reference, since ATK's get_column_header only lends the object.
  return ObjectFor(header);
}

const gchar* ColumnDescription(AtkTable* table, gint column) {
  AtkObject* header = ColumnHeader(table, column);
  // The string belongs to the header object and lasts until its name is asked for again, when
  // GetName replaces it.
  return header ? atk_object_get_name(header) : nullptr;
}

AtkObject* RowHeader(AtkTable*, gint) { return nullptr; }

// The array is allocated with g_new and passes to the caller, who frees it with g_free. With
// nothing selected the pointer is null and the count 0.
gint SelectedRows(AtkTable* table, gint** selected) {
  NodeKey key;
  *selected = nullptr;
  if (!NodeOf(table, &key)) return 0;
  std::vector<int> rows = TheModel().SelectedRows(key);
  if (rows.empty()) return 0;
  *selected = g_new(gint, rows.size());
  for (size_t i = 0; i < rows.size(); ++i) (*selected)[i] = rows[i];
  return static_cast<gint>(rows.size());
}

// Selection goes by whole rows, so no column is ever reported as selected.
gint SelectedColumns(AtkTable*, gint** selected) {
  *selected = nullptr;
  return 0;
}

gboolean RowSelected(AtkTable* table, gint row) {
  NodeKey key;
  if (!NodeOf(table, &key)) return FALSE;
  for (int r : TheModel().SelectedRows(key))
    if (r == row) return TRUE;
  return FALSE;
}

// The column is ignored: a cell is selected exactly when its row is.
gboolean CellSelected(AtkTable* table, gint row, gint) { return RowSelected(table, row); }

// -- AtkTableCell

gboolean CellPosition(AtkTableCell* cell, gint* row, gint* column) {
  NodeKey key, table;
  int r = -1, c = -1;
  // The position goes into locals first, so on failure the caller's row and column are left as
  // they were.
  if (!NodeOf(cell, &key) || !TheModel().CellPosition(key, &table, &r, &c)) return FALSE;
  *row = r;
  *column = c;
  return TRUE;
}

gint One(AtkTableCell*) { return 1; }

gboolean RowColumnSpan(AtkTableCell* cell, gint* row, gint* column, gint* rowSpan, gint* columnSpan) {
  *rowSpan = *columnSpan = 1;
  // The spans are already 1 by 1, matching what One answers for each direction; the result tells
  // only whether the position was found.
  return CellPosition(cell, row, column);
}

AtkObject* CellTable(AtkTableCell* cell) {
  NodeKey key, table;
  int r = -1, c = -1;
  if (!NodeOf(cell, &key) || !TheModel().CellPosition(key, &table, &r, &c)) return nullptr;
  AtkObject* object = ObjectFor(table);
  return object ? ATK_OBJECT(g_object_ref(object)) : nullptr;
}

GPtrArray* ColumnHeaderCells(AtkTableCell* cell) {
  // The array owns one reference to each element and drops it through its free function, which is
  // why the header is referenced before it is added. A cell without a header gets an empty array,
  // not null.
  GPtrArray* headers = g_ptr_array_new_with_free_func(g_object_unref);
  NodeKey key, table, header;
  int r = -1, c = -1;
  if (NodeOf(cell, &key) && TheModel().CellPosition(key, &table, &r, &c) &&
      TheModel().TableColumnHeader(table, c, &header)) {
    if (AtkObject* object = ObjectFor(header)) g_ptr_array_add(headers, g_object_ref(object));
  }
  return headers;
}

GPtrArray* RowHeaderCells(AtkTableCell*) { return g_ptr_array_new_with_free_func(g_object_unref); }

// -- AtkSelection: the table's selected rows

gint SelectionCount(AtkSelection* selection) {
  NodeKey key;
  return NodeOf(selection, &key) ? static_cast<gint>(TheModel().SelectedRows(key).size()) : 0;
}

// Here i counts among the selected rows, not among the children: if the model lists rows 2 and 5,
// i = 1 gives the object of row 5, with a reference for the caller.
AtkObject* RefSelection(AtkSelection* selection, gint i) {
  NodeKey key, row;
  if (!NodeOf(selection, &key)) return nullptr;
  std::vector<int> rows = TheModel().SelectedRows(key);
  if (i < 0 || i >= static_cast<gint>(rows.size()) || !TheModel().TableRow(key, rows[static_cast<size_t>(i)], &row))
    return nullptr;
  AtkObject* object = ObjectFor(row);
  return object ? ATK_OBJECT(g_object_ref(object)) : nullptr;
}

// Here i is a child index as in RefChild, unlike in RefSelection, so the answer comes from that
// child's own Selected state and not from the list of selected rows.
gboolean ChildSelected(AtkSelection* selection, gint i) {
  NodeKey key;
  if (!NodeOf(selection, &key)) return FALSE;
  std::vector<NodeKey> children = TheModel().Children(key);
  NodeInfo info;
  return i >= 0 && i < static_cast<gint>(children.size()) &&
         TheModel().Describe(children[static_cast<size_t>(i)], &info) && (info.states & Bit(State::Selected));
}

}  // namespace

void InitComponent(AtkComponentIface* iface) {
  iface->get_extents = GetExtents;
  iface->get_layer = GetLayer;
  iface->grab_focus = GrabFocus;
}

void InitAction(AtkActionIface* iface) {
  iface->get_n_actions = ActionCount;
  iface->get_name = ActionName;
  iface->get_localized_name = ActionName;
  // The same string serves as name, localized name and description.
  iface->get_description = ActionName;
  iface->do_action = DoAction;
}

void InitText(AtkTextIface* iface) {
  iface->get_text = GetText;
  iface->get_character_count = CharacterCount;
  iface->get_caret_offset = CaretOffset;
  iface->get_character_at_offset = CharacterAt;
  iface->get_string_at_offset = StringAtOffset;
}

void InitImage(AtkImageIface* iface) {
  iface->get_image_position = ImagePosition;
  iface->get_image_size = ImageSize;
  iface->get_image_description = ImageDescription;
}

void InitTable(AtkTableIface* iface) {
  iface->ref_at = RefAt;
  iface->get_index_at = IndexAt;
  iface->get_row_at_index = RowAtIndex;
  iface->get_column_at_index = ColumnAtIndex;
  iface->get_n_rows = RowCount;
  iface->get_n_columns = ColumnCount;
  iface->get_column_header = ColumnHeader;
  iface->get_column_description = ColumnDescription;
  iface->get_row_header = RowHeader;
  iface->get_selected_rows = SelectedRows;
  iface->get_selected_columns = SelectedColumns;
  iface->is_row_selected = RowSelected;
  iface->is_selected = CellSelected;
}

void InitTableCell(AtkTableCellIface* iface) {
  iface->get_position = CellPosition;
  iface->get_column_span = One;
  iface->get_row_span = One;
  iface->get_row_column_span = RowColumnSpan;
  iface->get_table = CellTable;
  iface->get_column_header_cells = ColumnHeaderCells;
  iface->get_row_header_cells = RowHeaderCells;
}

// Only the questions are filled in. ATK answers a call to an empty entry with failure, so clients
// cannot change the selection through this interface.
void InitSelection(AtkSelectionIface* iface) {
  iface->get_selection_count = SelectionCount;
  iface->ref_selection = RefSelection;
  iface->is_child_selected = ChildSelected;
}

}  // namespace rt::access::atk
