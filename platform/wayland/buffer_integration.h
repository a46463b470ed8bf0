// The choice of the game's own client buffer integration for Qt's Wayland platform.
//
// A shim for Qt 6.4 only, to be deleted together with the plugin beside it
// (shared_memory_buffers.cpp): Qt 6.4 loads EGL to draw its title bar under Wayland, Qt 6.8 draws
// it without EGL.
#pragma once

namespace brenvik {

// Under Wayland, keeps the GPU driver out of a program that paints with the raster engine
// alone: chooses the game's own client buffer integration (shared memory only) for Qt's
// Wayland platform, so that Qt draws its title bar without initialising EGL. Leaves an
// integration the user chose in the environment, and does nothing where the integration was
// not built or cannot be found, or Qt is not the version it was built against. Called before
// the QApplication exists, while no other thread reads the environment.
void PaintWithSharedMemoryOnly();

}  // namespace brenvik
