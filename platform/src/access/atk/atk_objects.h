// The ATK objects of the model's nodes. One GType per set of interfaces a
// node offers (a button is no table), all below TovrellAccessible, which
// holds the node's key. Objects are made when first asked for and kept
// in one table until their node is gone.
#pragma once

#include <atk/atk.h>

#include "bridge/bridge.h"

namespace rt::access::atk {

struct Accessible {
  AtkObject parent;
  NodeKey key;
  uint32_t interfaces;
  bool gone;
};

// The model every object asks (set once at start).
void SetModel(Model* model);
Model& TheModel();

// The object of `node`, made on first use (transfer none: the table holds
// it). Null when the node does not exist.
AtkObject* ObjectFor(const NodeKey& node);
// The object of `node` if one was made.
AtkObject* ExistingObject(const NodeKey& node);
// The node is gone: its object turns defunct and leaves the table.
void Forget(const NodeKey& node);
// A defunct object standing for a node that went before anyone asked for
// it (what a removal event names); the caller owns the reference.
AtkObject* DefunctObject(const NodeKey& node);

Accessible* AsAccessible(gpointer object);
// The node behind an ATK object, false for a defunct one. `info` gets its
// description when given.
bool NodeOf(gpointer object, NodeKey* key, NodeInfo* info = nullptr);

AtkRole AtkRoleOf(Role role);
AtkStateType AtkStateOf(State state);

// Interface set-ups (atk_interfaces.cpp).
void InitComponent(AtkComponentIface* iface);
void InitAction(AtkActionIface* iface);
void InitText(AtkTextIface* iface);
void InitImage(AtkImageIface* iface);
void InitTable(AtkTableIface* iface);
void InitTableCell(AtkTableCellIface* iface);
void InitSelection(AtkSelectionIface* iface);

}  // namespace rt::access::atk
