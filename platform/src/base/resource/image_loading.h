// The loaders behind LoadImageW and LoadIconW, and the table of shared
// images (LR_SHARED): one handle per module, image type and resource name,
// handed out again on every later load and never destroyed.
#pragma once

#include <windows.h>

#include "resource/res_file.h"

namespace rt::resource {

// An icon (or cursor) from a group resource: the image that best fits
// cx x cy (0 = SM_CXICON/SM_CYICON for the choice), made at that size, or
// at the chosen image's own size when cx/cy are 0 without LR_DEFAULTSIZE.
HICON LoadIconFromGroup(HMODULE module, LPCWSTR name, BOOL icon, int cx, int cy, UINT flags);
// The system's own icons (IDI_APPLICATION ...), for a null instance.
HICON SystemIcon(LPCWSTR name);

// A bitmap resource as a DIB section of its own depth; cx/cy 0 = its own
// size. LR_LOADMAP3DCOLORS and LR_LOADTRANSPARENT rewrite the colour table.
HBITMAP LoadBitmapFromResource(HMODULE module, LPCWSTR name, int cx, int cy, UINT flags);
// The same from the bytes of a .bmp file.
HBITMAP LoadBitmapFromFile(LPCWSTR path, int cx, int cy, UINT flags);

HANDLE FindSharedImage(HMODULE module, UINT type, const ResourceId& name);
// Icons and cursors added here are marked shared in their GDI object, so
// that DestroyIcon refuses them.
void AddSharedImage(HMODULE module, UINT type, const ResourceId& name, HANDLE image);
// Where a shared image came from (its module and resource name), so that
// other images of the same group can be loaded; false for an image that
// is not shared.
bool FindSharedImageSource(HANDLE image, HMODULE* module, ResourceId* name);

}  // namespace rt::resource
