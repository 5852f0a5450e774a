// The resource store's files are compiled into this library by qt_add_resources.
namespace kw {
int resourcesAnchor() { return 0; }
} // namespace kw
