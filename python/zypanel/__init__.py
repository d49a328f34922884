"""ZyPanel's Python side: instrument drivers for lab scripts (zypanel.pymeasure)."""
