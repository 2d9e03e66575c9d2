; A lever's circuit comes alive.
; loudness -25
$CORRIDOR
i "Crackle"  0.05  0.2   -11  3800 900 150 0    ; arc
i "Zap"      0.05  0.95  -3   55 294 2 2.5 0.6  ; dynamo
i "Servo"    0.05  0.9   -11  110 587 1500      ; whine
i "Chime"    0.62  0.5   -15  74 1              ; steady
