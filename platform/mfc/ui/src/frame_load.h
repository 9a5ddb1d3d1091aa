// The steps the LoadFrame of every frame kind takes alike, before and after it creates its
// window. UI thread; the frame is the caller's.

#ifndef PLATFORM_MFC_UI_SRC_FRAME_LOAD_H_
#define PLATFORM_MFC_UI_SRC_FRAME_LOAD_H_

#include "win32/types.h"

class CFrameWnd;
struct CCreateContext;

namespace mfc::detail {

// The frame's help ID is `resource`; its title the first line of the resource's string,
// where there is one.
void TakeFrameResource(CFrameWnd* frame, UINT resource);

// The application's icon of `resource`, where it has one, is the frame's large and small
// icon; without a context nobody else sends the views their first update, so this does.
void FinishFrameLoad(CFrameWnd* frame, UINT resource, CCreateContext* context);

}  // namespace mfc::detail

#endif  // PLATFORM_MFC_UI_SRC_FRAME_LOAD_H_
