#if __has_feature(address_sanitizer)

/// Keeps the graphics driver loaded to the end. Once it is gone, all that its globals still held looks leaked.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
