// The headless fixture lands here with the engine core.
