// Graph and Analysis pages, wind making, and the KML and performance-table exports.
