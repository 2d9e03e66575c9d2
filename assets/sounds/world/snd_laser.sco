; A laser beam hums.
; loudness -34, loop 2
$STEADY
i "Drone"  0  2  -3   110 1500 15 0.2  ; beam
i "Drone"  0  2  -6   111 700 1 0.2    ; beating against it
i "Drone"  0  2  -21  1760 3600 6 0.6  ; edge
i "Air"    0  2  -21  5600 0.5 9 0.5   ; burning dust
