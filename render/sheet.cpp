// filled in by the sheet layout work
