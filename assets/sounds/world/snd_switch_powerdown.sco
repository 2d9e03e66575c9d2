; A lever's circuit dies.
; loudness -25
$CORRIDOR
i "Thump"  0.05  0.2   -7   130 50 2           ; breaker
i "Zap"    0.05  1.1   -2   294 38 2 2.5 0.06  ; dynamo
i "Servo"  0.05  0.95  -11  587 65 1200        ; whine
