/*
 * Turns an icon resource into a handle on first request and returns the same handle afterwards.
 * The static map owns the handles, so callers must not delete them.
 */
#include "platform/IconHandle.h"

#include <map>
#include <memory>

#include "platform/Resources.h"

namespace {

QPixmap Sized(const std::vector<QPixmap>& images, int size) {
  // Prefers an image drawn at this width; otherwise the first one is stretched to a square, and no
  // images give a null pixmap.
  for (const QPixmap& image : images)
    if (image.width() == size) return image;
  if (images.empty()) return QPixmap();
  return images.front().scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

HICON LoadIconResource(UINT id) {
  static std::map<UINT, std::unique_ptr<HICON__>> loaded;
  if (auto it = loaded.find(id); it != loaded.end()) return it->second.get();
  const IconTemplate* resource = FindIcon(id);
  // An unknown id is not stored, so it is looked up again next time.
  if (!resource) return nullptr;
  auto handle = std::make_unique<HICON__>();
  handle->id = id;
  std::vector<QPixmap> images;
  for (const char* const* xpm : resource->xpmImages) {
    QPixmap image(xpm);
    if (!image.isNull()) images.push_back(image);
  }
  handle->large = Sized(images, 32);
  handle->small = Sized(images, 16);
  for (const QPixmap& image : images) handle->icon.addPixmap(image);
  return loaded.emplace(id, std::move(handle)).first->second.get();
}
