// IWorkspaceStateHolder: the main program's side of restoring the stored pane list. The
// product feature of the build decides which of the two loads reads the archive.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_WORKSPACE_STATE_HOLDER_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_WORKSPACE_STATE_HOLDER_H_

class CArchive;

class IWorkspaceStateHolder {
 public:
  virtual ~IWorkspaceStateHolder() = default;

  // Reads the stored panes the way the client build stores them.
  virtual void SerializeClientProduct(CArchive& archive) = 0;
  // The same for the second broker's build.
  virtual void SerializePelmoraProduct(CArchive& archive) = 0;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_WORKSPACE_STATE_HOLDER_H_
